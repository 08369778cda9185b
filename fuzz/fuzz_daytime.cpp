// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a time server's reply: judged without a crash, and a reply taken as valid always names a real
// moment that the clock could be set to.
#include "timesync/DaytimeReply.h"

#include <QDate>
#include <QTime>

#include <cstdio>
#include <cstdlib>

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DaytimeReply reply = ParseDaytimeReply(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (reply.verdict != DaytimeVerdict::Valid) {
        return 0;
    }
    const QDate date(reply.utc.year, reply.utc.month, reply.utc.day);
    const QTime time(reply.utc.hour, reply.utc.minute, reply.utc.second);
    if (!date.isValid() || !time.isValid() || reply.utc.year < 2000 || reply.utc.year > 2099) {
        std::fputs("a valid reply with no real moment\n", stderr);
        std::abort();
    }
    if (!QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)).contains("UTC(NIST)")) {
        std::fputs("a valid reply without its mark\n", stderr);
        std::abort();
    }
    return 0;
}
