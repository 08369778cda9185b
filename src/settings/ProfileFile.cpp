// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include "common/ReadFile.h"
#include "common/SaveFile.h"

#include <QFile>

#include <algorithm>

namespace corvane {

namespace {

// "[Name]" (or "[Name" without its bracket): true and the name; false when the line is no section header.
bool SectionName(QByteArrayView line, QByteArrayView& name)
{
    const QByteArrayView trimmed = line.trimmed();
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
    name = line.first(equals).trimmed();
    return name.isEmpty() || name[0] != ';';
}

// text as UTF-8 at out, which has room for three bytes per UTF-16 unit; returns the end. Line breaks become
// blanks, so a value can never split its line.
char* PutUtf8(char* out, QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            if (c == '\r' || c == '\n') {
                // CR LF is one break and one blank.
                if (c == '\r' && i + 1 < size && text[i + 1] == u'\n') {
                    ++i;
                }
                c = ' ';
            }
            *out++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i; // four bytes for two units: within the room
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD; // a lone half of a pair is no character
        }
        if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// The most bytes PutUtf8 writes for text.
qsizetype Utf8Room(QStringView text)
{
    return 3 * text.size();
}

// The most bytes PutKeyLine writes.
qsizetype KeyLineRoom(QStringView key, QStringView value)
{
    return Utf8Room(key) + 1 + Utf8Room(value);
}

// "key=value" at out for a key already trimmed, without a line end; returns the end.
char* PutKeyLine(char* out, QStringView key, QStringView value)
{
    out = PutUtf8(out, key);
    *out++ = '=';
    return PutUtf8(out, value);
}

// "[name]" at out, which has Utf8Room(name) + 2 bytes, as a new section's header line; returns the end.
char* PutHeader(char* out, QStringView name)
{
    *out++ = '[';
    out = PutUtf8(out, name.trimmed());
    *out++ = ']';
    return out;
}

// A key name, trimmed, written as a plain decimal number ("0", "17", not "017" or "+17"), as that number.
template <typename Text> bool Number(Text name, quint32& number)
{
    const qsizetype size = name.size();
    if (size == 0 || size > 9 || (size > 1 && name[0] == u'0')) {
        return false;
    }
    number = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = QChar(name[i]).unicode();
        if (c < u'0' || c > u'9') {
            return false;
        }
        number = number * 10 + quint32(c - u'0');
    }
    return true;
}

} // namespace

ProfileFile::ProfileFile() : m_sections(1) {}

ProfileFile::Name ProfileFile::Fold(QStringView name)
{
    const QStringView trimmed = name.trimmed();
    std::string folded(size_t(trimmed.size()), '\0');
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c >= 0x80) {
            const QByteArray utf8 = trimmed.toString().toCaseFolded().toUtf8();
            return Name{std::string(utf8.constData(), size_t(utf8.size()))};
        }
        folded[size_t(i)] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : char(c);
    }
    return Name{std::move(folded)};
}

// Names are nearly always ASCII, folded here without a QString.
ProfileFile::Name ProfileFile::Fold(QByteArrayView name)
{
    const QByteArrayView trimmed = name.trimmed();
    std::string folded(trimmed.data(), size_t(trimmed.size()));
    for (char& c : folded) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return Fold(QString::fromUtf8(trimmed));
        }
        c = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
    }
    return Name{std::move(folded)};
}

template <typename Put> ProfileFile::Line ProfileFile::AddText(qsizetype room, Put&& put)
{
    const qsizetype at = m_text.size();
    m_text.resize(at + room);
    const char* const end = put(m_text.data() + at);
    m_text.resize(end - m_text.constData());
    return Line{at, m_text.size() - at};
}

void ProfileFile::Index(const Section& section) const
{
    if (section.indexed) {
        return;
    }
    section.indexed = true;
    // Backwards, so that of duplicate keys the first is the one that stays.
    section.numbered.reserve(qsizetype(section.lines.size()));
    section.insertAt = 0;
    for (qsizetype i = qsizetype(section.lines.size()) - 1; i >= 0; --i) {
        const QByteArrayView line = Text(section.lines[size_t(i)]);
        QByteArrayView name;
        if (KeyName(line, name)) {
            Remember(section, name, i);
        }
        if (section.insertAt == 0 && !line.trimmed().isEmpty()) {
            section.insertAt = i + 1;
        }
    }
}

bool ProfileFile::Load(const QString& path)
{
    QByteArray bytes;
    const FileState state = ReadWholeFile(path, bytes);
    Read(std::move(bytes));
    return state == FileState::Readable || state == FileState::Missing;
}

void ProfileFile::Read(QByteArray bytes)
{
    m_text = std::move(bytes);
    m_sections.assign(1, Section{});
    m_sectionIndex.clear();
    const QByteArrayView text(m_text);
    qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        // CR LF, LF and a lone CR all end a line.
        qsizetype next = text.indexOf('\n', start);
        next = next < 0 ? text.size() : next + 1;
        QByteArrayView line = text.sliced(start, next - start);
        if (const qsizetype cr = line.indexOf('\r'); cr >= 0) {
            const bool crlf = cr + 1 < line.size() && line[cr + 1] == '\n';
            next = start + cr + (crlf ? 2 : 1);
            line = line.first(cr);
        } else if (line.endsWith('\n')) {
            line.chop(1);
        }
        const Line span{start, line.size()};
        start = next;

        QByteArrayView name;
        if (SectionName(line, name)) {
            m_sections.push_back(Section{.header = span});
        } else {
            m_sections.back().lines.push_back(span);
        }
    }
    // Backwards, so that of duplicate sections the first is the one that stays.
    for (qsizetype i = qsizetype(m_sections.size()) - 1; i >= 0; --i) {
        Section& section = m_sections[size_t(i)];
        QByteArrayView name;
        if (SectionName(Text(section.header), name)) {
            m_sectionIndex.insert(Fold(name), i);
        }
    }
}

QByteArray ProfileFile::ToBytes() const
{
    QByteArray bytes;
    bytes.reserve(m_text.size() + 2 * qsizetype(m_sections.size()));
    const auto put = [this, &bytes](Line line) { bytes.append(Text(line)).append("\r\n"); };
    for (const Section& section : m_sections) {
        if (section.header.size > 0) {
            put(section.header);
        }
        for (const Line line : section.lines) {
            put(line);
        }
    }
    return bytes;
}

bool ProfileFile::Save(const QString& path) const
{
    // A new file beside the old one, flushed, then renamed over it: a crash or a full disk at any moment
    // leaves either the old file or the new one, never a torn or empty one.
    return WriteWholeFile(path, ToBytes());
}

const ProfileFile::Section* ProfileFile::Find(QStringView section) const
{
    const auto found = m_sectionIndex.constFind(Fold(section));
    return found == m_sectionIndex.constEnd() ? nullptr : &m_sections[size_t(*found)];
}

ProfileFile::Section* ProfileFile::Find(QStringView section)
{
    return const_cast<Section*>(std::as_const(*this).Find(section));
}

bool ProfileFile::NumberedKey(QByteArrayView line, quint32& number)
{
    QByteArrayView key;
    if (!KeyName(line, key)) {
        return false;
    }
    // Blanks other than ASCII ones, trimmed by folding, may stand around a number.
    return Number(key, number) || Number(QByteArrayView(Fold(key).folded), number);
}

void ProfileFile::Remember(const Section& section, QByteArrayView key, qsizetype line)
{
    quint32 number = 0;
    if (Number(key, number)) {
        section.numbered.insert(number, line);
        return;
    }
    // Blanks other than ASCII ones, trimmed by folding, may stand around a number.
    Name folded = Fold(key);
    if (Number(QByteArrayView(folded.folded), number)) {
        section.numbered.insert(number, line);
    } else {
        section.named.insert(std::move(folded), line);
    }
}

qsizetype ProfileFile::Find(const Section& section, QStringView key) const
{
    Index(section);
    const QStringView trimmed = key.trimmed();
    quint32 number = 0;
    if (Number(trimmed, number)) {
        return section.numbered.value(number, -1);
    }
    return section.named.value(Fold(trimmed), -1);
}

bool ProfileFile::Contains(QStringView section, QStringView key) const
{
    const Section* found = Find(section);
    return found && Find(*found, key) >= 0;
}

QString ProfileFile::Value(QStringView section, QStringView key) const
{
    const Section* found = Find(section);
    if (!found) {
        return {};
    }
    const qsizetype at = Find(*found, key);
    if (at < 0) {
        return {};
    }
    return ValueOf(found->lines[size_t(at)]);
}

QString ProfileFile::ValueOf(Line line) const
{
    const QByteArrayView text = Text(line);
    return DecodeFileText(text.sliced(text.indexOf('=') + 1));
}

void ProfileFile::SetValue(QStringView section, QStringView key, QStringView value)
{
    Section* into = Find(section);
    if (!into) {
        const Line header = AddText(Utf8Room(section) + 2, [section](char* out) { return PutHeader(out, section); });
        m_sectionIndex.insert(Fold(section), qsizetype(m_sections.size()));
        m_sections.push_back(Section{.header = header});
        into = &m_sections.back();
    }
    const QStringView name = key.trimmed();
    const Line line =
        AddText(KeyLineRoom(name, value), [name, value](char* out) { return PutKeyLine(out, name, value); });
    if (const qsizetype at = Find(*into, name); at >= 0) {
        into->lines[size_t(at)] = line;
        return;
    }
    // A new key goes after the section's last non-blank line, so blank lines before the next section stay where
    // they are. Only blank lines follow it, none of them a key: no index of a key moves.
    if (QByteArrayView written; KeyName(Text(line), written)) {
        Remember(*into, written, into->insertAt);
    }
    into->lines.insert(into->lines.begin() + into->insertAt, line);
    ++into->insertAt;
}

ProfileWriter::ProfileWriter(const QString& path) : m_file(path)
{
    m_ok = m_file.open(QIODevice::WriteOnly);
    if (!m_ok) {
        m_error = m_file.errorString();
    }
    m_buffer.reserve(kChunk);
}

ProfileWriter::~ProfileWriter() = default; // an uncommitted file is thrown away, the old one left as it was

template <typename Put> void ProfileWriter::AddLine(qsizetype room, Put&& put)
{
    // Formed straight in the buffer: a saved task list has a quarter of a million lines.
    const qsizetype at = m_buffer.size();
    m_buffer.resize(at + room + 2);
    char* const end = put(m_buffer.data() + at);
    end[0] = '\r';
    end[1] = '\n';
    m_buffer.resize(end + 2 - m_buffer.constData());
    if (m_buffer.size() >= kChunk) {
        Flush();
    }
}

void ProfileWriter::BeginSection(QStringView name)
{
    AddLine(Utf8Room(name) + 2, [name](char* out) { return PutHeader(out, name); });
}

void ProfileWriter::Add(QStringView key, QStringView value)
{
    const QStringView name = key.trimmed();
    AddLine(KeyLineRoom(name, value), [name, value](char* out) { return PutKeyLine(out, name, value); });
}

void ProfileWriter::Add(QByteArrayView key, QStringView value)
{
    AddLine(key.size() + 1 + Utf8Room(value), [key, value](char* out) {
        out = std::copy(key.begin(), key.end(), out);
        *out++ = '=';
        return PutUtf8(out, value);
    });
}

void ProfileWriter::Flush()
{
    if (m_ok && !m_buffer.isEmpty()) {
        m_ok = m_file.write(m_buffer) == m_buffer.size();
        if (!m_ok) {
            m_error = m_file.errorString();
        }
    }
    m_buffer.resize(0);
}

bool ProfileWriter::Commit()
{
    Flush();
    if (!m_ok) {
        m_file.cancelWriting();
        return false;
    }
    return CommitWhole(m_file, &m_error);
}

QString ReadLimit(QString value)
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
