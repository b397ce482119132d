#include "platform/platform.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace dw {

std::string formatTimeOfDay(double secondsSinceMidnight) {
    long whole = static_cast<long>(std::floor(secondsSinceMidnight));
    whole = ((whole % 86400) + 86400) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

double Clock::secondsSinceEpoch() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Platform::present() {
    checkShutdown();
    if (screen_.generation() == presentedGeneration_) return;
    devices_.display.present(screen_);
    presentedGeneration_ = screen_.generation();
}

void Platform::sleep(double seconds) {
    present();
    devices_.clock.sleep(seconds);
}

double Platform::random() { return devices_.random.next(); }

std::optional<Key> Platform::readKey() {
    present();
    return devices_.keyboard.readKey();
}

bool Platform::waitForKey(double seconds) {
    present();
    return devices_.keyboard.waitForKey(seconds);
}

void Platform::rest(double seconds) {
    present();
    devices_.keyboard.rest(seconds);
}

double Platform::secondsSinceMidnight() {
    checkShutdown();
    return devices_.clock.secondsSinceMidnight();
}

std::string Platform::timeOfDay() { return formatTimeOfDay(secondsSinceMidnight()); }

double Platform::monotonicSeconds() {
    checkShutdown();
    return devices_.clock.monotonicSeconds();
}

double Platform::secondsSinceEpoch() {
    checkShutdown();
    return devices_.clock.secondsSinceEpoch();
}

void Platform::reseed(double seed) { devices_.random.reseed(seed); }

void Platform::playTone(int hertz, int ticks) {
    present();
    devices_.speaker.playTone(hertz, ticks);
}

int Platform::stickX() { return devices_.gamePort.stickX(); }
int Platform::stickY() { return devices_.gamePort.stickY(); }
bool Platform::fireButton() { return devices_.gamePort.fireButton(); }

std::unique_ptr<TextFile> Platform::openTextFile(const std::string& name) {
    return devices_.files.openTextFile(name);
}

std::unique_ptr<Printer> Platform::openPrinter(int lineWidth) { return devices_.files.openPrinter(lineWidth); }

void Platform::logError(std::string_view message) {
    if (devices_.errors != nullptr) devices_.errors->write(message);
}

std::string Platform::recordPlace() const { return devices_.record == nullptr ? "" : devices_.record->place(); }

void Platform::readRecord(StoredLines& lines) {
    if (devices_.record != nullptr) devices_.record->readAll(lines);
}

void Platform::beginRecord(std::string_view firstLine) {
    if (devices_.record == nullptr) throw DeviceError("this PC keeps no record");
    devices_.record->begin(firstLine);
}

void Platform::appendToRecord(std::string_view line) {
    if (devices_.record == nullptr) throw DeviceError("this PC keeps no record");
    devices_.record->append(line);
}

}  // namespace dw
