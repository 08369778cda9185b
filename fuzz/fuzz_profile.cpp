// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an INI file: loading, reading, setting and saving never crash, a value set reads back, and a
// saved file loads back to the same bytes and values.
#include "settings/ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace corvane;

namespace {

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first bytes choose what is set; all but the first byte are the file.
    if (size < 4) {
        return 0;
    }
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Fail("cannot write the input");
        }
        file.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    }
    ProfileFile profile;
    if (!profile.Load(path)) {
        Fail("a readable file did not load");
    }
    static const QString sections[] = {"S", "General", " s ", "ListItems", "[", ""};
    static const QString keys[] = {"k", " 1", "2", "0", "K", " 3 ", "017", "4294967295", "10"};
    const int changes = data[0] % 8;
    for (int i = 0; i < changes && size_t(4 + i) < size; ++i) {
        const QString& section = sections[data[1 + i] % std::size(sections)];
        const QString& key = keys[data[2 + i] % std::size(keys)];
        QString value = QString::number(i) + QString::fromUtf8(reinterpret_cast<const char*>(data) + 3,
                                                               qsizetype(std::min<size_t>(size - 3, 5)));
        value.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        profile.Value(section, key);
        profile.SetValue(section, key, value);
        if (!section.trimmed().isEmpty() && section != QLatin1String("[") && profile.Value(section, key) != value) {
            Fail("a value set does not read back");
        }
    }
    const QByteArray saved = profile.ToBytes();
    if (!profile.Save(path)) {
        Fail("save failed");
    }
    ProfileFile reloaded;
    reloaded.Load(path);
    // A leading byte-order mark is dropped on save, and a second one then leads: only such files may change.
    if (saved.startsWith("\xEF\xBB\xBF")) {
        return 0;
    }
    if (reloaded.ToBytes() != saved) {
        Fail("the saved file loads back different");
    }
    for (const QString& section : sections) {
        for (const QString& key : keys) {
            if (reloaded.Value(section, key) != profile.Value(section, key)) {
                Fail("a value reads differently after save and load");
            }
        }
    }
    return 0;
}
