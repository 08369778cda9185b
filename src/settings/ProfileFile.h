// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/PodBuffer.h"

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
// it does not understand, invalid UTF-8 included, are written back byte for byte.
//
// Load once and answer many keys; set many keys and save once. Saving replaces the file atomically.
class ProfileFile
{
public:
    // The longest value a read hands back, in characters: the profile functions read through 255 characters,
    // one of them the terminator.
    static constexpr qsizetype kMaxValueLength = 254;

    ProfileFile() = default;

    // A missing file gives an empty profile and true; an unreadable one gives false.
    bool Load(const QString& path);
    // The profile of bytes already read from a file.
    void Read(QByteArray bytes);
    // CR LF line ends, UTF-8. False when the file could not be written; it is then unchanged.
    bool Save(const QString& path) const;

    bool Contains(const QString& section, QStringView key) const;
    // The whole stored value, or "" when the section or key is missing.
    QString Value(const QString& section, QStringView key) const;
    // Replaces the key's value in place, or appends the key at the end of its section, or appends the section
    // at the end of the file. Line breaks in the value would split the line and become blanks.
    void SetValue(const QString& section, QStringView key, QStringView value);

    // The file's text as Save writes it.
    QByteArray ToBytes() const;

private:
    // A name as compared: trimmed and case-folded. Short names stay inside std::string, free of allocations.
    struct Name
    {
        std::string folded;
        friend bool operator==(const Name&, const Name&) = default;
        friend size_t qHash(const Name& name, size_t seed) noexcept
        {
            return qHashBits(name.folded.data(), name.folded.size(), seed);
        }
    };

    struct Section
    {
        bool hasHeader = false; // false only for the lines before the first header
        std::string header;     // the header line as it stands
        // Every line of the section, each followed by CR LF. A line set anew goes to the end, so after a
        // replacement the text holds lines no longer used and the order lives in lines alone.
        PodBuffer<char> text;
        // Instead of text, until the section is first changed: its lines where they stand in the loaded file,
        // when that has CR LF throughout, as saved files do. Never both.
        QByteArrayView loaded;
        // Where each line begins in text. No line holds a CR, so the next CR ends it: half the memory of
        // keeping its length too, for the quarter of a million lines of a large task list.
        mutable PodBuffer<qsizetype> lines;
        // Lines at the end of the text not yet in lines: keys continuing the run of numbers below, appended in
        // order, as a task list being saved has them. Index() adds them when a line is first looked at.
        mutable qsizetype unindexed = 0;
        bool inOrder = true;    // text is exactly the lines in order: written out in one piece
        qsizetype insertAt = 0; // after the last non-blank line: where a new key goes
        // Key -> index in lines of its first occurrence. Keys written as plain decimal numbers (the task list
        // has a quarter of a million) are found by their number, without folding or hashing text.
        // Keys 1, 2, 3... on consecutive lines from runStart, as a saved task list has them, are found by
        // arithmetic alone. The first numbered key that does not continue the run moves it into dense.
        qsizetype runStart = 0;
        quint32 runLength = 0;
        PodBuffer<qsizetype> dense;         // by number while numbers stay near the line count; -1 for none
        QHash<quint32, qsizetype> numbered; // the other numbers
        QHash<Name, qsizetype> keys;
    };

    static Name Fold(QByteArrayView name);
    static Name Fold(QStringView name);
    static QByteArrayView Text(const Section& section);
    // A line's bytes, without its line end.
    static QByteArrayView LineText(const Section& section, size_t index);
    // data is m_file or empty: sections may keep reading it.
    void Parse(QByteArrayView data);
    static void FinishSection(Section& section, QByteArrayView data, qsizetype from, qsizetype to, bool crlfOnly);
    // Hands the file's bytes to put(data, length) in order.
    template <typename Put> void Write(Put&& put) const;
    // Whether key number is new and belongs at the very end, continuing the run of numbers there.
    static bool ContinuesRunAtEnd(const Section& section, quint32 number);
    static void Index(const Section& section);
    static void Remember(Section& section, QByteArrayView name, qsizetype line);
    static void RememberNumber(Section& section, quint32 number, qsizetype line);
    static void StoreNumber(Section& section, quint32 number, qsizetype line);
    static qsizetype Line(const Section& section, QStringView name);
    const Section* Find(const QString& section) const;
    Section* Find(const QString& section);

    QByteArray m_file; // as loaded
    std::vector<Section> m_sections;
    QHash<Name, qsizetype> m_sectionIndex;           // name -> index of its first occurrence
    mutable QHash<QString, qsizetype> m_lookupCache; // a section name as a caller spelled it -> index
    // The last sections found: callers pass the same few names again and again.
    struct Recent
    {
        QString name;
        qsizetype index = 0;
    };
    static constexpr unsigned kRecent = 8;
    mutable Recent m_recent[kRecent];
    mutable unsigned m_nextRecent = 0;
    mutable unsigned m_lastRecent = 0;
};

// A profile written whole, section by section, straight into a new file: the way to replace a file whose every key
// is known, as a saved task list is, without holding it in memory. Lines given as text go out exactly as
// ProfileFile writes them; lines given as bytes go out as they stand. Nothing is looked up: each section is begun
// once and each key added once, or the file holds them twice (and readers take the first). Commit replaces the old
// file atomically; without it the old file stays.
class ProfileWriter
{
public:
    explicit ProfileWriter(const QString& path);
    ~ProfileWriter();
    ProfileWriter(const ProfileWriter&) = delete;
    ProfileWriter& operator=(const ProfileWriter&) = delete;

    void BeginSection(QStringView name);
    void Add(QStringView key, QStringView value);
    // The same with the key as the line is to begin: UTF-8, written as it stands.
    void Add(QByteArrayView key, QStringView value);
    // Key and value as the line is to hold them: UTF-8 without line breaks, written as they stand.
    void AddStored(QByteArrayView key, QByteArrayView value);
    // False when the file could not be written; it is then unchanged.
    bool Commit();

private:
    static constexpr size_t kChunk = 256 * 1024;
    // "key=" at the end of the buffer, with room for valueRoom bytes after it; returns where the value goes.
    char* BeginLine(QByteArrayView key, size_t valueRoom);
    // The line ends at end: the buffer is cut there and written out once a chunk is full.
    void EndLine(char* end);
    void Flush();

    QSaveFile m_file;
    PodBuffer<char> m_buffer;
    bool m_ok = false;
};

// One key, read as GetPrivateProfileString does: "" for a missing file, section or key; at most 254 characters.
QString ReadProfileString(const QString& path, const QString& section, const QString& key);
// One key, written as WritePrivateProfileString does, in one atomic replace; false when it failed.
bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value);

// The first 254 characters of a stored value, never splitting a character in two.
QString ReadLimit(QString value);

} // namespace corvane
