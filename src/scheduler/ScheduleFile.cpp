// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/ScheduleFile.h"

#include "common/Escaping.h"
#include "common/Globals.h"
#include "common/Numbers.h"
#include "common/modCorvane.h"
#include "settings/ProfileFile.h"

#include <QFile>
#include <QtEndian>

#include <bit>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvane {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kListItems = QStringLiteral("ListItems");
const QString kSubItems1 = QStringLiteral("SubItems1");
const QString kSubItems1Tag = QStringLiteral("SubItems1Tag");
const QString kSubItems2 = QStringLiteral("SubItems2");
const QString kSubItems2Tag = QStringLiteral("SubItems2Tag");
const QString kChecked = QStringLiteral("Checked");
const QString kTag = QStringLiteral("Tag");
// The first byte of an encoded value in UTF-8: its marker begins with a no-break space.
constexpr char kMarkerStart = '\xC2';
// The section of each of a task's texts; Checked, the Active flag, comes before Tag.
const QString* const kSlotSections[TaskList::kSlots] = {&kListItems, &kSubItems1,    &kSubItems1Tag,
                                                        &kSubItems2, &kSubItems2Tag, &kTag};

// The number with the blank of its sign position, as the count is written and the keys have always been formed;
// built on the stack, since reading key by key forms one for each of up to 32767 tasks.
class Key
{
public:
    explicit Key(int position)
    {
        char16_t digits[16];
        qsizetype count = 0;
        do {
            digits[count++] = char16_t(u'0' + position % 10);
            position /= 10;
        } while (position > 0);
        m_text[m_size++] = u' ';
        while (count > 0) {
            m_text[m_size++] = digits[--count];
        }
    }
    operator QStringView() const { return QStringView(m_text, m_size); }

private:
    char16_t m_text[16];
    qsizetype m_size = 0;
};

// The keys 1, 2, 3... of a section in turn, as their bytes in the file: the number after the blank of its sign
// position, as Key forms them.
class KeyRun
{
public:
    KeyRun() { Form(1); }
    QByteArrayView Text() const { return QByteArrayView(m_text, m_size); }
    void Next()
    {
        int i = m_size - 1;
        while (i >= 1 && m_text[i] == '9') {
            m_text[i] = '0';
            m_pattern -= quint64(9) << (8 * i);
            --i;
        }
        if (i < 1) {
            Form(m_size); // 9 -> 10, 99 -> 100...
        } else {
            ++m_text[i];
            m_pattern += quint64(1) << (8 * i);
        }
    }
    // Whether the line at p begins with the key and its "=".
    bool BeginsLine(const char* p, const char* end) const
    {
        quint64 bytes = 0;
        if (end - p >= 8) {
            bytes = qFromLittleEndian<quint64>(p);
        } else if (end - p >= m_size + 1) {
            // Near the end of the file: a padded copy, never reading past the bytes.
            char padded[8] = {};
            std::memcpy(padded, p, size_t(end - p));
            bytes = qFromLittleEndian<quint64>(padded);
        } else {
            return false;
        }
        return ((bytes ^ m_pattern) & m_mask) == 0;
    }
    // The key's bytes with the "=".
    int LineStart() const { return m_size + 1; }

private:
    // A one followed by zeros, in digits digits; the keys of the largest list have five.
    void Form(int digits)
    {
        Q_ASSERT(digits < 7); // the key and its "=" fill at most the eight bytes compared
        m_size = digits + 1;
        m_text[0] = ' ';
        m_text[1] = '1';
        for (int i = 2; i < m_size; ++i) {
            m_text[i] = '0';
        }
        m_pattern = 0;
        for (int i = 0; i < m_size; ++i) {
            m_pattern |= quint64(quint8(m_text[i])) << (8 * i);
        }
        m_pattern |= quint64('=') << (8 * m_size);
        m_mask = m_size >= 7 ? ~quint64(0) : (quint64(1) << (8 * (m_size + 1))) - 1;
    }

    char m_text[8] = {};
    int m_size = 0;
    quint64 m_pattern = 0; // the key and "=" as little-endian bytes
    quint64 m_mask = 0;
};

// The lines of a file that ends every line with CR LF, found 64 bytes at a time: the line breaks of a whole block
// are known at once, so finding the next line never waits on reading the one before. Any other line break (a lone
// CR or LF, or none after the last line) ends the lines.
class CrLfLines
{
public:
    CrLfLines(const char* begin, const char* end) : m_lineStart(begin), m_block(begin), m_end(end) {}

    // The next line without its CR LF; false when there is none.
    bool Next(QByteArrayView& line)
    {
        while (m_breaks == 0) {
            if (m_block >= m_end || !LoadBlock()) {
                return false;
            }
        }
        const char* const lf = m_block - kBlock + std::countr_zero(m_breaks);
        m_breaks &= m_breaks - 1;
        line = QByteArrayView(m_lineStart, lf - 1 - m_lineStart);
        m_lineStart = lf + 1;
        return true;
    }
    // Where the next line would begin.
    const char* Position() const { return m_lineStart; }

private:
    static constexpr int kBlock = 64;

    // The LF positions of the next block into m_breaks; false when a CR is not followed by LF or an LF not
    // preceded by CR.
    bool LoadBlock()
    {
        quint64 lf = 0;
        quint64 cr = 0;
        const char* block = m_block;
        char padded[kBlock];
        if (m_end - m_block < kBlock) {
            // The last, short block: zeros after the bytes are no line breaks.
            std::memset(padded, 0, sizeof padded);
            std::memcpy(padded, m_block, size_t(m_end - m_block));
            block = padded;
        }
#if defined(__SSE2__)
        const __m128i crs = _mm_set1_epi8('\r');
        const __m128i lfs = _mm_set1_epi8('\n');
        for (int i = 0; i < kBlock; i += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i));
            lf |= quint64(quint16(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lfs)))) << i;
            cr |= quint64(quint16(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, crs)))) << i;
        }
#else
        for (int i = 0; i < kBlock; ++i) {
            lf |= quint64(block[i] == '\n') << i;
            cr |= quint64(block[i] == '\r') << i;
        }
#endif
        m_block += kBlock;
        const bool paired = lf == ((cr << 1) | m_crAtEnd);
        m_crAtEnd = cr >> 63;
        m_breaks = lf;
        return paired;
    }

    const char* m_lineStart;
    const char* m_block; // the next block to load
    const char* m_end;
    quint64 m_breaks = 0;  // LFs of the last block loaded not yet handed out
    quint64 m_crAtEnd = 0; // 1 when the last block loaded ends with a CR
};

enum class SavedForm
{
    Tasks,   // the file as SaveSchedule writes it: rows read
    NoTasks, // its count says there are none to read
    Other,   // any other file: to be read key by key
};

// The lines " 1=..." to " N=..." of one section, N being the number of rows; take(row, value) is handed each value.
// False when the lines are not exactly those.
template <typename Take>
bool ReadKeys(CrLfLines& lines, const char* end, std::vector<TaskList::LoadedRow>& rows, const Take& take)
{
    KeyRun key;
    QByteArrayView line;
    for (TaskList::LoadedRow& row : rows) {
        // A line is never empty of its CR LF, so the key's bytes can be compared where it begins.
        if (!lines.Next(line) || !key.BeginsLine(line.data(), end)) {
            return false;
        }
        take(row, line.sliced(key.LineStart()));
        key.Next();
    }
    return true;
}

// The file exactly as SaveSchedule writes it, read in one pass: "[General]" with the count, then the task
// sections in their order, each with keys " 1" to the count on consecutive lines, CR LF throughout, and nothing
// else. Such a file gives the same tasks read this way as read key by key, without a string made per value.
SavedForm ReadSavedForm(const QByteArray& file, std::vector<TaskList::LoadedRow>& rows)
{
    const char* const begin = file.constData();
    const char* const end = begin + file.size();
    CrLfLines lines(file.startsWith("\xEF\xBB\xBF") ? begin + 3 : begin, end);
    QByteArrayView line;
    const auto header = [&lines, &line](const QString& name) {
        return lines.Next(line) && line.size() == name.size() + 2 && line.front() == '[' && line.back() == ']' &&
               QLatin1String(line.sliced(1, line.size() - 2)) == name;
    };
    const QByteArrayView countKey = "ListItemCount=";
    if (!header(kGeneral) || !lines.Next(line) || !line.startsWith(countKey)) {
        return SavedForm::Other;
    }
    // Read as the key-by-key reading does; a count that loads nothing loads nothing whatever follows.
    const QString countText = ReadLimit(QString::fromUtf8(line.sliced(countKey.size())));
    if (countText.isEmpty()) {
        return SavedForm::NoTasks;
    }
    const double count = RoundHalfEven(LeadingNumber(countText));
    if (count < 1 || count > kMaxTasks) {
        return SavedForm::NoTasks;
    }
    rows.clear();
    rows.resize(size_t(count));

    for (int slot = 0; slot < TaskList::kSlots; ++slot) {
        if (slot == TaskList::SlotScheduleTag) {
            const auto checked = [](TaskList::LoadedRow& row, QByteArrayView value) {
                row.active = (value.size() == 4 && std::memcmp(value.data(), "True", 4) == 0) ||
                             (!value.isEmpty() && quint8(value.front()) >= 0x80 &&
                              ReadLimit(DecodeValue(QString::fromUtf8(value))) == u"True");
            };
            if (!header(kChecked) || !ReadKeys(lines, end, rows, checked)) {
                return SavedForm::Other;
            }
        }
        const unsigned bit = 1u << slot;
        const auto text = [begin, slot, bit](TaskList::LoadedRow& row, QByteArrayView value) {
            row.at[slot] = quint32(value.data() - begin);
            // Within the read limit, and not marked as encoded: the bytes read back as exactly their text.
            if (value.size() <= ProfileFile::kMaxValueLength && (value.isEmpty() || value.front() != kMarkerStart)) {
                row.length[slot] = quint8(value.size());
                row.plain |= quint8(bit);
            }
        };
        if (!header(*kSlotSections[slot]) || !ReadKeys(lines, end, rows, text)) {
            return SavedForm::Other;
        }
    }
    return lines.Position() == end ? SavedForm::Tasks : SavedForm::Other;
}

} // namespace

QString SchedulePath()
{
    return AppFolder + QStringLiteral("schedule.ini");
}

bool SaveSchedule(const TaskList& rows, const QString& path)
{
    const int count = rows.Count();
    if (count == 0) {
        return !QFile::exists(path) || QFile::remove(path);
    }
    if (count > kMaxTasks) {
        return false;
    }
    // One new file, renamed over the old one: a crash or a full disk never leaves the schedule half written
    // or gone, and keys of tasks removed since, or lines added by hand, do not survive a save.
    // The file is written section by section, as it stands, without assembling it in memory first: the sections
    // in the order the task-by-task writes create them, keys in position order, each key with the blank it is
    // formed with (" 1=..."), as is the count.
    ProfileWriter file(path);
    file.BeginSection(kGeneral);
    file.Add(u"ListItemCount", Key(count));
    const auto add = [&file](QByteArrayView key, const QString& text) {
        // Plain one-line texts, nearly all of them, go in without an encoded copy.
        if (NeedsEncoding(text)) {
            file.Add(key, EncodeValue(text));
        } else {
            file.Add(key, text);
        }
    };
    for (int slot = 0; slot < TaskList::kSlots; ++slot) {
        if (slot == TaskList::SlotScheduleTag) {
            file.BeginSection(kChecked);
            KeyRun key;
            for (int i = 1; i <= count; ++i, key.Next()) {
                file.AddStored(key.Text(), rows.IsActive(i) ? QByteArrayView("True") : QByteArrayView("False"));
            }
        }
        file.BeginSection(*kSlotSections[slot]);
        KeyRun key;
        for (int i = 1; i <= count; ++i, key.Next()) {
            const TaskList::Slot which = TaskList::Slot(slot);
            if (const QString* held = rows.HeldText(i, which)) {
                add(key.Text(), *held);
            } else if (const QByteArrayView stored = rows.StoredText(i, which); !stored.isNull()) {
                // A text still as it was loaded goes back byte for byte, undecoded.
                file.AddStored(key.Text(), stored);
            } else {
                add(key.Text(), rows.Text(i, which));
            }
        }
    }
    return file.Commit();
}

void LoadScheduleKeyByKey(TaskList& rows, const ProfileFile& file)
{
    const QString countText = ReadLimit(file.Value(kGeneral, QStringLiteral("ListItemCount")));
    if (countText.isEmpty()) {
        return;
    }
    const double count = RoundHalfEven(LeadingNumber(countText));
    if (count < 1 || count > kMaxTasks) {
        return; // a count beyond the list's limit loads nothing
    }
    const auto read = [&file](const QString& section, QStringView key) {
        return ReadLimit(DecodeValue(file.Value(section, key)));
    };
    QList<ScheduledTask> tasks;
    tasks.reserve(qsizetype(count));
    for (int i = 1; i <= int(count); ++i) {
        const Key key(i);
        ScheduledTask task;
        task.comment = read(kListItems, key);
        task.action = read(kSubItems1, key);
        task.when = read(kSubItems2, key);
        task.scheduleTag = read(kTag, key);
        task.lastRun = read(kSubItems1Tag, key);
        task.active = read(kChecked, key) == QLatin1String("True");
        task.actionData = read(kSubItems2Tag, key);
        tasks.append(std::move(task));
    }
    rows.Append(tasks);
}

void LoadSchedule(TaskList& rows, const QString& path)
{
    if (!FileExists(path)) {
        return;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        return;
    }
    QByteArray bytes = in.readAll();
    std::vector<TaskList::LoadedRow> loaded;
    switch (ReadSavedForm(bytes, loaded)) {
    case SavedForm::Tasks:
        if (rows.AppendLoaded(bytes, std::move(loaded))) {
            return;
        }
        break;
    case SavedForm::NoTasks:
        return;
    case SavedForm::Other:
        break;
    }
    ProfileFile file;
    file.Read(std::move(bytes));
    LoadScheduleKeyByKey(rows, file);
}

} // namespace corvane
