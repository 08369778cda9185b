// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include "common/SaveFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// UTF-8 written at out, which has room for three bytes per UTF-16 unit; returns the end. A large save converts
// a quarter of a million short values, so this stays a plain loop over a buffer. Line breaks become blanks, so
// a value can never split its line.
char* PutUtf8(char* out, QStringView text)
{
    const qsizetype size = text.size();
    const char16_t* in = text.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Nearly every text is ASCII without a line break: such units are narrowed eight, then four, at a time.
    // The first unit that is not stops the fast path and the plain loop carries on from its group.
    const __m128i notAscii = _mm_set1_epi16(short(0xFF80));
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
    const auto plain = [&](__m128i units) {
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, notAscii), _mm_setzero_si128());
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi16(units, cr), _mm_cmpeq_epi16(units, lf));
        return _mm_movemask_epi8(_mm_andnot_si128(breaks, ascii)) == 0xFFFF;
    };
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        if (!plain(units)) {
            break;
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
        out += 8;
    }
    if (i + 4 <= size) {
        // Only four units are read; the upper half is zero and passes as ASCII.
        const __m128i units = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
        if (plain(units)) {
            const int four = _mm_cvtsi128_si32(_mm_packus_epi16(units, units));
            std::memcpy(out, &four, 4);
            out += 4;
            i += 4;
        }
    }
#endif
    for (; i < size; ++i) {
        char32_t c = in[i];
        if (c < 0x80) {
            if (c == '\r' || c == '\n') [[unlikely]] {
                // CR LF is one break and one blank.
                if (c == '\r' && i + 1 < size && in[i + 1] == '\n') {
                    ++i;
                }
                c = ' ';
            }
            *out++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            c = QChar::surrogateToUcs4(char16_t(c), in[i + 1]);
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

// The most bytes a "key=value" line with its CR LF can take.
size_t LineRoom(QStringView key, QStringView value)
{
    return 3 * size_t(key.size() + value.size()) + 3;
}

// "key=value" and CR LF at out, which has LineRoom() bytes; returns the end and the key's length in bytes.
char* PutLine(char* out, QStringView key, QStringView value, qsizetype& keyLength)
{
    char* const begin = out;
    out = PutUtf8(out, key);
    keyLength = out - begin;
    *out++ = '=';
    out = PutUtf8(out, value);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// "[name]" as a new section's header line, without its line end.
std::string HeaderLine(QStringView name)
{
    const QStringView trimmed = name.trimmed();
    std::string header(3 * size_t(trimmed.size()) + 2, '\0');
    char* out = header.data();
    *out++ = '[';
    out = PutUtf8(out, trimmed);
    *out++ = ']';
    header.resize(size_t(out - header.data()));
    return header;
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

namespace {

template <typename Section> qsizetype NumberedLine(const Section& section, quint32 number)
{
    if (number - 1 < section.runLength) { // 0 wraps round and misses
        return section.runStart + qsizetype(number) - 1;
    }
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
    RememberNumber(section, number, line);
}

void ProfileFile::RememberNumber(Section& section, quint32 number, qsizetype line)
{
    if (section.runLength > 0 && number == section.runLength + 1 && line == section.runStart + section.runLength) {
        ++section.runLength;
        return;
    }
    if (number == 1 && section.runLength == 0 && section.dense.empty() && section.numbered.isEmpty()) {
        section.runStart = line;
        section.runLength = 1;
        return;
    }
    if (section.runLength > 0) {
        const quint32 length = std::exchange(section.runLength, 0);
        for (quint32 key = 1; key <= length; ++key) {
            StoreNumber(section, key, section.runStart + qsizetype(key) - 1);
        }
    }
    StoreNumber(section, number, line);
}

void ProfileFile::StoreNumber(Section& section, quint32 number, qsizetype line)
{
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

void ProfileFile::Parse(QByteArrayView data)
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_lookupCache.clear();
    for (Recent& recent : m_recent) {
        recent = Recent{};
    }
    m_lastRecent = 0;
    m_sections.push_back(Section{}); // lines before the first header

    const qsizetype size = data.size();
    const char* const bytes = data.data();
    qsizetype start = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // A section's lines are first noted relative to where its text begins in the file; FinishSection then
    // gives the section its text.
    qsizetype sectionFrom = start;
    bool crlfOnly = true;
    while (start < size) {
        // CR LF, LF and a lone CR all end a line.
        const char* newline = static_cast<const char*>(std::memchr(bytes + start, '\n', size_t(size - start)));
        qsizetype end = newline ? newline - bytes : size;
        const char* cr = static_cast<const char*>(std::memchr(bytes + start, '\r', size_t(end - start)));
        if (cr) {
            end = cr - bytes;
        }
        const bool crlf = end + 1 < size && bytes[end] == '\r' && bytes[end + 1] == '\n';
        const qsizetype next = std::min(size, crlf ? end + 2 : end + 1);

        const QByteArrayView line(bytes + start, end - start);
        QByteArrayView name;
        if (SectionName(line, name)) {
            FinishSection(m_sections.back(), data, sectionFrom, start, crlfOnly);
            Section section;
            section.hasHeader = true;
            section.header.assign(line.data(), size_t(line.size()));
            m_sections.push_back(std::move(section));
            InsertFirst(m_sectionIndex, Fold(name), qsizetype(m_sections.size() - 1));
            sectionFrom = next;
            crlfOnly = true;
            start = next;
            continue;
        }
        Section& current = m_sections.back();
        current.lines.push_back(start - sectionFrom);
        crlfOnly = crlfOnly && crlf;
        const qsizetype index = qsizetype(current.lines.size() - 1);
        if (KeyName(line, name)) {
            Remember(current, name, index);
        }
        if (!IsBlankLine(line)) {
            current.insertAt = index + 1;
        }
        start = next;
    }
    FinishSection(m_sections.back(), data, sectionFrom, size, crlfOnly);
}

void ProfileFile::FinishSection(Section& section, QByteArrayView data, qsizetype from, qsizetype to, bool crlfOnly)
{
    if (crlfOnly) {
        // Written with CR LF throughout, as saved files are: the section's text is the file's, read in place.
        section.loaded = data.sliced(from, to - from);
        return;
    }
    // Other line ends: each line is copied with CR LF after it.
    section.text.reserve(size_t(to - from) + 2 * section.lines.size());
    for (qsizetype& line : section.lines) {
        const char* const begin = data.data() + from + line;
        const char* end = begin;
        while (end < data.data() + to && *end != '\r' && *end != '\n') {
            ++end;
        }
        line = qsizetype(section.text.size());
        section.text.append(begin, size_t(end - begin));
        section.text.append("\r\n", 2);
    }
}

bool ProfileFile::ContinuesRunAtEnd(const Section& section, quint32 number)
{
    const qsizetype count = qsizetype(section.lines.size()) + section.unindexed;
    if (!section.inOrder || section.insertAt != count || number != section.runLength + 1) {
        return false;
    }
    if (section.runLength > 0) {
        return section.runStart + qsizetype(section.runLength) == count;
    }
    // A run starts only in a section that has no lines and no numbered keys yet.
    return count == 0 && section.dense.empty() && section.numbered.isEmpty();
}

void ProfileFile::Index(const Section& section)
{
    if (section.unindexed == 0) {
        return;
    }
    // The lines not yet indexed are the last ones, and the text holds every line in order.
    const char* const text = Text(section).data();
    const char* const end = text + Text(section).size();
    qsizetype at = 0;
    if (!section.lines.empty()) {
        const char* last = text + section.lines[section.lines.size() - 1];
        at = static_cast<const char*>(std::memchr(last, '\r', size_t(end - last))) - text + 2;
    }
    section.lines.reserve(section.lines.size() + size_t(section.unindexed));
    for (qsizetype i = 0; i < section.unindexed; ++i) {
        section.lines.push_back(at);
        at = static_cast<const char*>(std::memchr(text + at, '\r', size_t(end - (text + at)))) - text + 2;
    }
    section.unindexed = 0;
}

QByteArrayView ProfileFile::Text(const Section& section)
{
    return section.loaded.isEmpty() ? QByteArrayView(section.text.data(), qsizetype(section.text.size()))
                                    : section.loaded;
}

QByteArrayView ProfileFile::LineText(const Section& section, size_t index)
{
    if (index >= section.lines.size()) {
        Index(section);
    }
    const qsizetype offset = section.lines[index];
    const char* const begin = Text(section).data() + offset;
    const char* const textEnd = Text(section).data() + Text(section).size();
    const void* end = std::memchr(begin, '\r', size_t(textEnd - begin));
    return QByteArrayView(begin, (end ? static_cast<const char*>(end) : textEnd) - begin);
}

bool ProfileFile::Load(const QString& path)
{
    QFile file(path);
    m_sections.clear(); // before the bytes they may read in place go
    m_file.clear();
    if (!file.exists()) {
        Parse({});
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Parse({});
        return false;
    }
    Read(file.readAll());
    return true;
}

void ProfileFile::Read(QByteArray bytes)
{
    m_sections.clear(); // before the bytes they may read in place go
    m_file = std::move(bytes);
    Parse(m_file);
}

template <typename Put> void ProfileFile::Write(Put&& put) const
{
    static constexpr char kLineEnd[] = "\r\n";
    for (const Section& section : m_sections) {
        if (section.hasHeader) {
            put(section.header.data(), section.header.size());
            put(kLineEnd, 2);
        }
        if (section.inOrder) {
            const QByteArrayView text = Text(section);
            if (!text.isEmpty()) { // an empty section has no buffer at all
                put(text.data(), size_t(text.size()));
            }
            continue;
        }
        for (size_t i = 0; i < section.lines.size(); ++i) {
            const QByteArrayView line = LineText(section, i);
            put(line.data(), size_t(line.size()) + 2); // the line and its CR LF
        }
    }
}

QByteArray ProfileFile::ToBytes() const
{
    qsizetype total = 0;
    Write([&total](const char*, size_t length) { total += qsizetype(length); });
    QByteArray bytes(total, Qt::Uninitialized);
    char* out = bytes.data();
    Write([&out](const char* data, size_t length) {
        std::memcpy(out, data, length);
        out += length;
    });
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
    bool written = true;
    Write([&file, &written](const char* data, size_t length) {
        written = written && file.write(data, qint64(length)) == qint64(length);
    });
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return CommitWhole(file);
}

const ProfileFile::Section* ProfileFile::Find(const QString& section) const
{
    // Callers go round the same few sections in turn, most often with the very same string: the slot after
    // the last one found is tried first, and a shared string is known without comparing its characters.
    for (unsigned tried = 0; tried < kRecent; ++tried) {
        const unsigned slot = (m_lastRecent + 1 + tried) % kRecent;
        const Recent& recent = m_recent[slot];
        if (recent.name.size() == section.size() &&
            (recent.name.constData() == section.constData() ||
             std::memcmp(recent.name.constData(), section.constData(), size_t(section.size()) * sizeof(QChar)) == 0)) {
            m_lastRecent = slot;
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
    m_lastRecent = m_nextRecent++ % kRecent;
    m_recent[m_lastRecent] = Recent{section, index};
    return &m_sections[size_t(index)];
}

ProfileFile::Section* ProfileFile::Find(const QString& section)
{
    return const_cast<Section*>(std::as_const(*this).Find(section));
}

bool ProfileFile::Contains(const QString& section, QStringView key) const
{
    const Section* found = Find(section);
    return found && Line(*found, key) >= 0;
}

QString ProfileFile::Value(const QString& section, QStringView key) const
{
    const Section* found = Find(section);
    const qsizetype at = found ? Line(*found, key) : -1;
    if (at < 0) {
        return {};
    }
    const QByteArrayView line = LineText(*found, size_t(at));
    return QString::fromUtf8(line.sliced(line.indexOf('=') + 1));
}

void ProfileFile::SetValue(const QString& section, QStringView key, QStringView value)
{
    if (m_sections.empty()) {
        Parse({});
    }
    Section* target = Find(section);
    if (!target) {
        Section created;
        created.hasHeader = true;
        created.header = HeaderLine(section);
        m_sections.push_back(std::move(created));
        m_sectionIndex.insert(Fold(QStringView(section)), qsizetype(m_sections.size() - 1));
        m_lookupCache.clear(); // a section name that was missing is missing no more
        target = &m_sections.back();
    }
    Section& into = *target;

    const QStringView keyName = TrimmedView(key);
    quint32 number = 0;
    const bool numbered = CanonicalNumber(keyName, number);
    const bool continuesRun = numbered && ContinuesRunAtEnd(into, number);
    if (!continuesRun) {
        Index(into);
    }

    if (!into.loaded.isEmpty()) {
        into.text.assign(into.loaded.data(), size_t(into.loaded.size()));
        into.loaded = {};
    }
    // The line goes to the end of the section's text, whatever its place among the lines.
    const qsizetype lineStart = qsizetype(into.text.size());
    into.text.resize(into.text.size() + LineRoom(keyName, value));
    qsizetype keyLength = 0;
    char* const out = PutLine(into.text.data() + lineStart, keyName, value, keyLength);
    const qsizetype line = lineStart;
    into.text.resize(size_t(out - into.text.data()));

    if (continuesRun) {
        // A new key, found by its number, at the end of lines that are all in order: where its line begins is
        // not needed until something reads it.
        into.runStart = into.runLength == 0 ? 0 : into.runStart;
        ++into.runLength;
        ++into.unindexed;
        into.insertAt = qsizetype(into.lines.size()) + into.unindexed;
        return;
    }

    qsizetype existing = -1;
    if (numbered) {
        existing = NumberedLine(into, number);
    } else {
        existing = into.keys.value(Fold(keyName), -1);
    }
    if (existing >= 0) {
        into.lines[size_t(existing)] = line;
        into.inOrder = false;
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay where they are.
    const qsizetype at = into.insertAt;
    if (numbered) {
        RememberNumber(into, number, at);
    } else {
        into.keys.insert(Fold(QByteArrayView(into.text.data() + lineStart, keyLength)), at);
    }
    if (at == qsizetype(into.lines.size())) {
        into.lines.push_back(line);
    } else {
        into.lines.insert(size_t(at), line);
        into.inOrder = false;
    }
    into.insertAt = at + 1;
}

ProfileWriter::ProfileWriter(const QString& path) : m_file(path)
{
    m_ok = m_file.open(QIODevice::WriteOnly);
    m_buffer.reserve(kChunk);
}

ProfileWriter::~ProfileWriter() = default; // an uncommitted file is thrown away, the old one left as it was

void ProfileWriter::BeginSection(QStringView name)
{
    const std::string header = HeaderLine(name);
    m_buffer.append(header.data(), header.size());
    m_buffer.append("\r\n", 2);
}

void ProfileWriter::Add(QStringView key, QStringView value)
{
    const QStringView keyName = TrimmedView(key);
    const size_t at = m_buffer.size();
    m_buffer.resize(at + LineRoom(keyName, value));
    qsizetype keyLength = 0;
    EndLine(PutLine(m_buffer.data() + at, keyName, value, keyLength));
}

void ProfileWriter::Add(QByteArrayView key, QStringView value)
{
    char* const out = PutUtf8(BeginLine(key, LineRoom(QStringView(), value)), value);
    *out = '\r';
    out[1] = '\n';
    EndLine(out + 2);
}

void ProfileWriter::AddStored(QByteArrayView key, QByteArrayView value)
{
    char* out = BeginLine(key, size_t(value.size()) + 2);
    std::memcpy(out, value.data(), size_t(value.size()));
    out += value.size();
    *out++ = '\r';
    *out++ = '\n';
    EndLine(out);
}

char* ProfileWriter::BeginLine(QByteArrayView key, size_t valueRoom)
{
    const size_t at = m_buffer.size();
    m_buffer.resize(at + size_t(key.size()) + 1 + valueRoom);
    char* const out = m_buffer.data() + at;
    std::memcpy(out, key.data(), size_t(key.size()));
    out[key.size()] = '=';
    return out + key.size() + 1;
}

void ProfileWriter::EndLine(char* end)
{
    m_buffer.resize(size_t(end - m_buffer.data()));
    if (m_buffer.size() >= kChunk) {
        Flush();
    }
}

void ProfileWriter::Flush()
{
    if (m_ok && !m_buffer.empty()) {
        m_ok = m_file.write(m_buffer.data(), qint64(m_buffer.size())) == qint64(m_buffer.size());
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
    return CommitWhole(m_file);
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
