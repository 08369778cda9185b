// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace corvane {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

QByteArrayView Trimmed(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && IsSpace(bytes[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(bytes[end - 1])) {
        --end;
    }
    return bytes.sliced(begin, end - begin);
}

bool IsBlankLine(QByteArrayView line)
{
    return Trimmed(line).isEmpty();
}

// "[Name]" (or "[Name" without its bracket): true and the name; false when the line is no section header.
bool SectionName(QByteArrayView line, QByteArrayView& name)
{
    const QByteArrayView trimmed = Trimmed(line);
    if (trimmed.isEmpty() || trimmed[0] != '[') {
        return false;
    }
    const qsizetype close = trimmed.indexOf(']');
    name = close < 0 ? trimmed.sliced(1) : trimmed.sliced(1, close - 1);
    return true;
}

// The key name of a "key=value" line; false for comments and lines without "=".
bool KeyName(QByteArrayView line, QByteArrayView& name)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) {
        return false;
    }
    name = Trimmed(line.first(equals));
    return name.isEmpty() || name[0] != ';';
}

// UTF-8 straight into the buffer: a large save converts a quarter of a million short values. Line breaks
// become blanks, so a value can never split its line.
void AppendUtf8(std::string& out, QStringView text)
{
    const qsizetype size = text.size();
    const char16_t* in = text.utf16();
    // Most values are plain ASCII on one line: copied in one go.
    qsizetype plain = 0;
    while (plain < size && in[plain] < 0x80 && in[plain] != '\r' && in[plain] != '\n') {
        ++plain;
    }
    if (plain > 0) {
        const size_t old = out.size();
        out.resize(old + size_t(plain));
        char* p = out.data() + old;
        for (qsizetype i = 0; i < plain; ++i) {
            p[i] = char(in[i]);
        }
    }
    for (qsizetype i = plain; i < size; ++i) {
        char32_t c = in[i];
        if (c < 0x80) {
            if (c == '\r' || c == '\n') {
                // CR LF is one break and one blank.
                if (c == '\r' && i + 1 < size && in[i + 1] == '\n') {
                    ++i;
                }
                c = ' ';
            }
            out.push_back(char(c));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            c = QChar::surrogateToUcs4(char16_t(c), in[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD; // a lone half of a pair is no character
        }
        if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        }
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

bool IsBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

QStringView TrimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin].unicode())) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1].unicode())) {
        --end;
    }
    const QStringView inner = text.sliced(begin, end - begin);
    // Other white space (no-break spaces and the like) is trimmed the way Qt trims it.
    if (!inner.isEmpty() && (inner.front().unicode() >= 0x80 || inner.back().unicode() >= 0x80)) {
        return inner.trimmed();
    }
    return inner;
}

// A key name written as a plain decimal number ("0", "17", not "017" or "+17"), as that number.
template <typename Text> bool CanonicalNumber(const Text& name, quint32& number)
{
    const qsizetype size = name.size();
    if (size == 0 || size > 9 || (size > 1 && QChar(name[0]) == QLatin1Char('0'))) {
        return false;
    }
    number = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = char16_t(QChar(name[i]).unicode());
        if (c < u'0' || c > u'9') {
            return false;
        }
        number = number * 10 + quint32(c - u'0');
    }
    return true;
}

// The first of duplicate names wins, as the Windows profile functions have it.
template <typename Hash, typename Key> void InsertFirst(Hash& hash, Key&& key, qsizetype index)
{
    if (!hash.contains(key)) {
        hash.insert(std::forward<Key>(key), index);
    }
}

} // namespace

ProfileFile::Name ProfileFile::Fold(QByteArrayView name)
{
    const QByteArrayView trimmed = Trimmed(name);
    Name folded;
    folded.folded.resize(size_t(trimmed.size()));
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const QByteArray utf8 = QString::fromUtf8(trimmed).toCaseFolded().toUtf8();
            return Name{std::string(utf8.constData(), size_t(utf8.size()))};
        }
        folded.folded[size_t(i)] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
    }
    return folded;
}

ProfileFile::Name ProfileFile::Fold(QStringView name)
{
    const QStringView trimmed = name.trimmed();
    Name folded;
    folded.folded.resize(size_t(trimmed.size()));
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c >= 0x80) {
            const QByteArray utf8 = trimmed.toString().toCaseFolded().toUtf8();
            return Name{std::string(utf8.constData(), size_t(utf8.size()))};
        }
        folded.folded[size_t(i)] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : char(c);
    }
    return folded;
}

ProfileFile::Span ProfileFile::Append(QByteArrayView bytes)
{
    const Span span{qsizetype(m_text.size()), bytes.size()};
    m_text.append(bytes.data(), size_t(bytes.size()));
    return span;
}

namespace {

template <typename Section> qsizetype NumberedLine(const Section& section, quint32 number)
{
    if (number < section.dense.size() && section.dense[number] >= 0) {
        return section.dense[number];
    }
    return section.numbered.value(number, -1);
}

} // namespace

void ProfileFile::Remember(Section& section, QByteArrayView name, qsizetype line)
{
    quint32 number = 0;
    if (!CanonicalNumber(name, number)) {
        InsertFirst(section.keys, Fold(name), line);
        return;
    }
    if (NumberedLine(section, number) >= 0) {
        return; // the first of duplicate keys wins
    }
    // The dense table never grows beyond a few entries per line, whatever numbers a damaged file holds.
    const size_t bound = 4 * section.lines.size() + 64;
    if (number < bound) {
        if (number >= section.dense.size()) {
            section.dense.resize(std::min(std::max<size_t>(number + 1, section.dense.size() * 2), bound), -1);
        }
        section.dense[number] = line;
    } else {
        section.numbered.insert(number, line);
    }
}

qsizetype ProfileFile::Line(const Section& section, QStringView name)
{
    const QStringView trimmed = TrimmedView(name);
    quint32 number = 0;
    if (CanonicalNumber(trimmed, number)) {
        return NumberedLine(section, number);
    }
    return section.keys.value(Fold(trimmed), -1);
}

void ProfileFile::Parse()
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_lookupCache.clear();
    for (Recent& recent : m_recent) {
        recent = Recent{};
    }
    m_sections.push_back(Section{}); // lines before the first header

    qsizetype start = m_text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const qsizetype size = qsizetype(m_text.size());
    const char* data = m_text.data();
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r') {
            ++end;
        }
        const Span span{start, end - start};
        // CR LF, LF and a lone CR all end a line.
        if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;

        const QByteArrayView line = Bytes(span);
        QByteArrayView name;
        if (SectionName(line, name)) {
            Section section;
            section.hasHeader = true;
            section.header = span;
            m_sections.push_back(std::move(section));
            InsertFirst(m_sectionIndex, Fold(name), qsizetype(m_sections.size() - 1));
            continue;
        }
        Section& current = m_sections.back();
        current.lines.push_back(span);
        const qsizetype index = qsizetype(current.lines.size() - 1);
        if (KeyName(line, name)) {
            Remember(current, name, index);
        }
        if (!IsBlankLine(line)) {
            current.insertAt = index + 1;
        }
    }
}

bool ProfileFile::Load(const QString& path)
{
    m_text.clear();
    QFile file(path);
    bool loaded = true;
    if (file.exists()) {
        loaded = file.open(QIODevice::ReadOnly);
        if (loaded) {
            const QByteArray bytes = file.readAll();
            m_text.assign(bytes.constData(), size_t(bytes.size()));
        }
    }
    Parse();
    return loaded;
}

QByteArray ProfileFile::ToBytes() const
{
    qsizetype total = 0;
    for (const Section& section : m_sections) {
        total += section.hasHeader ? section.header.length + 2 : 0;
        for (const Span& line : section.lines) {
            total += line.length + 2;
        }
    }
    QByteArray bytes(total, Qt::Uninitialized);
    char* out = bytes.data();
    const auto put = [&out, this](Span span) {
        std::memcpy(out, m_text.data() + span.offset, size_t(span.length));
        out += span.length;
        *out++ = '\r';
        *out++ = '\n';
    };
    for (const Section& section : m_sections) {
        if (section.hasHeader) {
            put(section.header);
        }
        for (const Span& line : section.lines) {
            put(line);
        }
    }
    return bytes;
}

bool ProfileFile::Save(const QString& path) const
{
    // A new file beside the old one, flushed, then renamed over it: a crash or a full disk at any moment
    // leaves either the old file or the new one, never a torn or empty one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = ToBytes();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

const ProfileFile::Section* ProfileFile::Find(const QString& section) const
{
    for (const Recent& recent : m_recent) {
        if (recent.name.size() == section.size() &&
            std::memcmp(recent.name.constData(), section.constData(), size_t(section.size()) * sizeof(QChar)) == 0) {
            return &m_sections[size_t(recent.index)];
        }
    }
    // Callers name the same few sections over and over, spelled the same way each time.
    qsizetype index = -1;
    const auto cached = m_lookupCache.constFind(section);
    if (cached != m_lookupCache.constEnd()) {
        index = *cached;
    } else {
        const auto it = m_sectionIndex.constFind(Fold(QStringView(section)));
        if (it == m_sectionIndex.constEnd()) {
            return nullptr;
        }
        index = *it;
        m_lookupCache.insert(section, index);
    }
    m_recent[m_nextRecent++ % 8] = Recent{section, index};
    return &m_sections[size_t(index)];
}

ProfileFile::Section* ProfileFile::Find(const QString& section)
{
    return const_cast<Section*>(std::as_const(*this).Find(section));
}

bool ProfileFile::Contains(const QString& section, const QString& key) const
{
    const Section* found = Find(section);
    return found && Line(*found, key) >= 0;
}

QString ProfileFile::Value(const QString& section, const QString& key) const
{
    const Section* found = Find(section);
    const qsizetype at = found ? Line(*found, key) : -1;
    if (at < 0) {
        return {};
    }
    const QByteArrayView line = Bytes(found->lines[size_t(at)]);
    return QString::fromUtf8(line.sliced(line.indexOf('=') + 1));
}

void ProfileFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    if (m_sections.empty()) {
        Parse();
    }
    // The new line goes to the end of the buffer first: m_text may move, so no view into it is held across.
    const QStringView keyName = TrimmedView(key);
    const qsizetype lineStart = qsizetype(m_text.size());
    AppendUtf8(m_text, keyName);
    const qsizetype keyLength = qsizetype(m_text.size()) - lineStart;
    m_text.push_back('=');
    AppendUtf8(m_text, value);
    const Span line{lineStart, qsizetype(m_text.size()) - lineStart};

    Section* target = Find(section);
    if (!target) {
        std::string header("[");
        AppendUtf8(header, QStringView(section).trimmed());
        header.push_back(']');
        Section created;
        created.hasHeader = true;
        created.header = Append(QByteArrayView(header.data(), qsizetype(header.size())));
        m_sections.push_back(std::move(created));
        m_sectionIndex.insert(Fold(QStringView(section)), qsizetype(m_sections.size() - 1));
        m_lookupCache.clear(); // a section name that was missing is missing no more
        target = &m_sections.back();
    }
    const qsizetype existing = Line(*target, keyName);
    if (existing >= 0) {
        target->lines[size_t(existing)] = line;
        return;
    }
    Remember(*target, QByteArrayView(m_text.data() + lineStart, keyLength), target->insertAt);
    // After the section's last non-blank line, so blank lines before the next section stay where they are.
    const qsizetype at = target->insertAt;
    if (at == qsizetype(target->lines.size())) {
        target->lines.push_back(line);
    } else {
        target->lines.insert(target->lines.begin() + at, line);
    }
    target->insertAt = at + 1;
}

QString ReadLimit(const QString& value)
{
    if (value.size() <= ProfileFile::kMaxValueLength) {
        return value; // no more UTF-16 units than the limit: no more characters either
    }
    qsizetype characters = 0;
    qsizetype i = 0;
    while (i < value.size() && characters < ProfileFile::kMaxValueLength) {
        i += (value.at(i).isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) ? 2 : 1;
        ++characters;
    }
    return i == value.size() ? value : value.left(i);
}

QString ReadProfileString(const QString& path, const QString& section, const QString& key)
{
    ProfileFile file;
    file.Load(path);
    return ReadLimit(file.Value(section, key));
}

bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    ProfileFile file;
    if (!file.Load(path)) {
        return false; // never replace a file we could not read: its other keys would be lost
    }
    // Storing the value a key already holds changes nothing: the file is left as it is, not rewritten.
    if (file.Contains(section, key) && file.Value(section, key) == value) {
        return true;
    }
    file.SetValue(section, key, value);
    return file.Save(path);
}

} // namespace corvane
