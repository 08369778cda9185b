// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSaveFile>
#include <QString>

#include <string>
#include <vector>

namespace corvane {

// An INI file held in memory the way the Windows profile functions see it: "[Section]" lines open sections,
// "key=value" lines give values (the value is the rest of the line after the first "="), section and key names
// match without regard to case or surrounding blanks, and the first of duplicate sections or keys wins. Lines
// it does not understand, invalid UTF-8 included, are written back byte for byte; a value that is not UTF-8 reads
// as Windows-1252, so that a file from an older system loses nothing when it is written back as UTF-8.
//
// Load once and answer many keys; set many keys and save once. Saving replaces the file atomically.
class ProfileFile
{
public:
    // The longest value a read hands back, in characters: the profile functions read through 255 characters,
    // one of them the terminator.
    static constexpr qsizetype kMaxValueLength = 254;

    ProfileFile();

    // A missing file gives an empty profile and true; an unreadable one, or anything that is no regular file (a
    // FIFO is never waited on), gives false.
    bool Load(const QString& path);
    // The profile of bytes already read from a file.
    void Read(QByteArray bytes);
    // CR LF line ends, UTF-8. False when the file could not be written; it is then unchanged.
    bool Save(const QString& path) const;

    bool Contains(QStringView section, QStringView key) const;
    // The whole stored value, or "" when the section or key is missing.
    QString Value(QStringView section, QStringView key) const;
    // Replaces the key's value in place, or appends the key at the end of its section, or appends the section
    // at the end of the file. Line breaks in the value would split the line and become blanks.
    void SetValue(QStringView section, QStringView key, QStringView value);

    // Every key of the section named by a plain decimal number up to last, with its number and value, in the
    // order of its lines; of duplicates only the first, the one Value reads. How a long numbered list is read
    // without looking each key up.
    template <typename Each> void ForEachNumberedKey(QStringView section, quint32 last, Each&& each) const
    {
        const Section* found = Find(section);
        if (!found) {
            return;
        }
        std::vector<bool> seen(size_t(last) + 1);
        for (const Line line : found->lines) {
            quint32 number = 0;
            if (NumberedKey(Text(line), number) && number <= last && !seen[number]) {
                seen[number] = true;
                each(number, ValueOf(line));
            }
        }
    }

    // The file's text as Save writes it.
    QByteArray ToBytes() const;

private:
    // A name as compared: trimmed and case-folded, in UTF-8. Names are short: they stay inside std::string, free
    // of allocations.
    struct Name
    {
        std::string folded;
        friend bool operator==(const Name&, const Name&) = default;
        friend size_t qHash(const Name& name, size_t seed) noexcept
        {
            return std::hash<std::string>{}(name.folded) ^ seed;
        }
    };
    using Names = QHash<Name, qsizetype>;

    // Where a line stands in m_text, without its line end.
    struct Line
    {
        qsizetype at = 0;
        qsizetype size = 0;
    };

    struct Section
    {
        Line header;                  // the "[Name]" line as it stands; empty for the lines before the first header
        std::vector<Line> lines = {}; // in order
        // Key -> index in lines of its first line, made when a key of the section is first looked up: a section
        // read whole in line order (a task list's) never needs it. Keys that are plain decimal numbers (a large
        // task list has a quarter of a million) are kept by their number, cheaper to hash than their text.
        mutable bool indexed = false;
        mutable QHash<quint32, qsizetype> numbered = {};
        mutable Names named = {};
        mutable qsizetype insertAt = 0; // after the last non-blank line: where a new key goes
    };

    static Name Fold(QStringView name);
    static Name Fold(QByteArrayView name);
    QByteArrayView Text(Line line) const { return QByteArrayView(m_text).sliced(line.at, line.size); }
    // The value of a "key=value" line.
    QString ValueOf(Line line) const;
    // A line formed by put(out), which writes at most room bytes at out and returns their end, added to m_text.
    template <typename Put> Line AddText(qsizetype room, Put&& put);
    // The keys of a section whose lines were read, unless they are known already.
    void Index(const Section& section) const;
    // The key of a "key=value" line named by a plain decimal number, as that number.
    static bool NumberedKey(QByteArrayView line, quint32& number);
    // The key, as a line holds it, is on line.
    static void Remember(const Section& section, QByteArrayView key, qsizetype line);
    // Where the key is: the index of its line, or -1.
    qsizetype Find(const Section& section, QStringView key) const;
    const Section* Find(QStringView section) const;
    Section* Find(QStringView section);

    // The file as read, followed by every line set since; a line replaced stays behind, unused.
    QByteArray m_text;
    std::vector<Section> m_sections; // the first holds the lines before any header
    Names m_sectionIndex;            // -> index of the section's first occurrence
};

// A profile written whole, section by section, straight into a new file: the way to replace a file whose every key
// is known, as a saved task list is, without holding it in memory. Lines go out exactly as ProfileFile writes
// them. Nothing is looked up: each section is begun once and each key added once, or the file holds them twice
// (and readers take the first). Commit replaces the old file atomically; without it the old file stays.
class ProfileWriter
{
public:
    explicit ProfileWriter(const QString& path);
    ~ProfileWriter();
    ProfileWriter(const ProfileWriter&) = delete;
    ProfileWriter& operator=(const ProfileWriter&) = delete;

    void BeginSection(QStringView name);
    void Add(QStringView key, QStringView value);
    // The same with the key as the line is to begin, blanks and all: ASCII, written as it stands.
    void Add(QByteArrayView key, QStringView value);
    // False when the file could not be written; it is then unchanged.
    bool Commit();
    // Why the file could not be written, as the system said it at the first failure.
    QString Error() const { return m_error; }

private:
    static constexpr qsizetype kChunk = 256 * 1024;
    // A line formed by put(out), which writes at most room bytes at out and returns their end, and its CR LF.
    template <typename Put> void AddLine(qsizetype room, Put&& put);
    void Flush();

    QSaveFile m_file;
    QByteArray m_buffer; // written out a chunk at a time
    bool m_ok = false;
    QString m_error;
};

// One key, read as GetPrivateProfileString does: "" for a missing file, section or key; at most 254 characters.
QString ReadProfileString(const QString& path, const QString& section, const QString& key);
// One key, written as WritePrivateProfileString does, in one atomic replace; false when it failed.
bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value);

// The first 254 characters of a stored value, never splitting a character in two.
QString ReadLimit(QString value);

} // namespace corvane
