// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include <QFile>
#include <QSaveFile>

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

// UTF-8 straight into the buffer: a large save converts a quarter of a million short values.
void AppendUtf8(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() * 3); // the most UTF-8 one UTF-16 unit can take
    char* p = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            *p++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD; // a lone half of a pair is no character
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *p++ = char(0x80 | (c & 0x3F));
    }
    out.resize(p - out.constData());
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
    const Span span{m_text.size(), bytes.size()};
    m_text.append(bytes);
    return span;
}

void ProfileFile::Parse()
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_lookupCache.clear();
    m_sections.push_back(Section{}); // lines before the first header

    qsizetype start = m_text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype size = m_text.size();
    const char* data = m_text.constData();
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
            InsertFirst(current.keys, Fold(name), index);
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
            m_text = file.readAll();
        }
    }
    Parse();
    return loaded;
}

QByteArray ProfileFile::ToBytes() const
{
    qsizetype total = 0;
    for (const Section& section : m_sections) {
        total += section.header.length + 2;
        for (const Span& line : section.lines) {
            total += line.length + 2;
        }
    }
    QByteArray bytes;
    bytes.reserve(total);
    for (const Section& section : m_sections) {
        if (section.hasHeader) {
            bytes += Bytes(section.header);
            bytes += "\r\n";
        }
        for (const Span& line : section.lines) {
            bytes += Bytes(line);
            bytes += "\r\n";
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
    // Callers name the same few sections over and over, spelled the same way each time.
    const auto cached = m_lookupCache.constFind(section);
    if (cached != m_lookupCache.constEnd()) {
        return &m_sections[size_t(*cached)];
    }
    const auto it = m_sectionIndex.constFind(Fold(QStringView(section)));
    if (it == m_sectionIndex.constEnd()) {
        return nullptr;
    }
    m_lookupCache.insert(section, *it);
    return &m_sections[size_t(*it)];
}

ProfileFile::Section* ProfileFile::Find(const QString& section)
{
    return const_cast<Section*>(std::as_const(*this).Find(section));
}

bool ProfileFile::Contains(const QString& section, const QString& key) const
{
    const Section* found = Find(section);
    return found && found->keys.contains(Fold(QStringView(key)));
}

QString ProfileFile::Value(const QString& section, const QString& key) const
{
    const Section* found = Find(section);
    if (!found) {
        return {};
    }
    const auto it = found->keys.constFind(Fold(QStringView(key)));
    if (it == found->keys.constEnd()) {
        return {};
    }
    const QByteArrayView line = Bytes(found->lines[size_t(*it)]);
    return QString::fromUtf8(line.sliced(line.indexOf('=') + 1));
}

void ProfileFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    if (m_sections.empty()) {
        Parse();
    }
    // The new line goes to the end of the buffer first: m_text may move, so no view into it is held across.
    const qsizetype lineStart = m_text.size();
    AppendUtf8(m_text, QStringView(key).trimmed());
    m_text += '=';
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
        // A line break would split the line and turn the rest of the value into a line of its own.
        QString single = value;
        single.replace(QLatin1String("\r\n"), QLatin1String(" "));
        single.replace(QLatin1Char('\r'), QLatin1Char(' '));
        single.replace(QLatin1Char('\n'), QLatin1Char(' '));
        AppendUtf8(m_text, single);
    } else {
        AppendUtf8(m_text, value);
    }
    const Span line{lineStart, m_text.size() - lineStart};

    Section* target = Find(section);
    if (!target) {
        QByteArray header("[");
        AppendUtf8(header, QStringView(section).trimmed());
        header += ']';
        Section created;
        created.hasHeader = true;
        created.header = Append(header);
        m_sections.push_back(std::move(created));
        m_sectionIndex.insert(Fold(QStringView(section)), qsizetype(m_sections.size() - 1));
        m_lookupCache.clear(); // the vector may have moved its sections; indexes stay valid, pointers do not
        target = &m_sections.back();
    }
    Name name = Fold(QStringView(key));
    const auto it = target->keys.constFind(name);
    if (it != target->keys.constEnd()) {
        target->lines[size_t(*it)] = line;
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay where they are.
    const qsizetype at = target->insertAt;
    target->lines.insert(target->lines.begin() + at, line);
    target->keys.insert(std::move(name), at);
    target->insertAt = at + 1;
}

QString ReadLimit(const QString& value)
{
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
