#pragma once
// Records of the file's sections in their file form, for building fixtures.

#include <QByteArray>

#include <cstdint>

namespace fdutest {

QByteArray satelliteRecord(const QByteArray& fileName, int16_t usalsTenths = 0, uint8_t lnbIndex = 255,
                           uint16_t position = 0);
QByteArray lnbRecord(uint8_t type, uint16_t lowFreq, uint16_t highFreq, uint8_t flags);
QByteArray transponderRecord(uint16_t freq, uint16_t sr, uint16_t satIdx, uint16_t nameIndex = 0, uint16_t bits = 0);
struct ServiceFields {
    uint16_t svcId = 0;
    uint16_t nameIndex = 0;
    uint16_t tpIdx = 0;
    uint32_t favIdx = 0;
    uint32_t caSystemId = 0;
    uint16_t audioWord = 0; // IsAc3, AudioAuto, AudioRes and AudioPid << 3
};
QByteArray serviceRecord(const ServiceFields& f);
struct TimerFields {
    uint8_t startHour = 20, startMinute = 0;
    uint8_t endHour = 21, endMinute = 0;
    uint16_t startDay = 51544; // 1 January 2000
    uint16_t serviceNumber = 0;
    uint8_t mode = 0x10; // once, TV
    uint8_t type = 1;
    uint8_t days = 0;
};
QByteArray timerRecord(const TimerFields& f);

} // namespace fdutest
