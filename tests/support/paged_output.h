#pragma once

#include "device/page_output.h"
#include "device/recording/recording_device.h"

#include <memory>
#include <vector>

namespace morvo::test {

// Pages that record; each new page starts with the device's defaults, as a new metafile does.
// Texts are measured by the measurer given, else with fixed font metrics.
class PagedOutput : public device::PageOutput {
public:
    explicit PagedOutput(device::DeviceCaps caps, const device::TextMeasurer* measurer = nullptr)
        : caps_(caps), measurer_(measurer ? *measurer : fixedPitch_)
    {
        nextPage();
    }
    device::DeviceCaps caps() const override { return caps_; }
    long startDocument(const std::string&) override { return 1; }
    device::DeviceContext& context() override { return *pages.back(); }
    bool nextPage() override
    {
        if (pages.size() >= pageLimit) return false;
        pages.push_back(std::make_unique<device::RecordingDevice>(caps_, measurer_));
        return true;
    }
    bool endDocument() override { return true; }
    void abandon() override {}

    std::vector<std::unique_ptr<device::RecordingDevice>> pages;
    std::size_t pageLimit = 1000;

private:
    device::DeviceCaps caps_;
    device::FixedPitchMeasurer fixedPitch_;
    const device::TextMeasurer& measurer_;
};

}  // namespace morvo::test
