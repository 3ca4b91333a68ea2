#pragma once

#include <vector>

#include "services/LocalNotificationService.h"

namespace dv::test {

// Records what the game asks of the device's notifications.
class FakeNotificationService final : public LocalNotificationService {
public:
    struct Sent {
        int64_t id;
        NotificationRequest request;
    };

    int64_t Send(const NotificationRequest& request) override {
        sent.push_back({nextId, request});
        return nextId++;
    }
    void Cancel(int64_t id) override { cancelled.push_back(id); }
    void CancelAll() override { ++cancelAllCount; }

    // The reminders sent with this title, in order.
    std::vector<Sent> WithTitle(std::string_view title) const {
        std::vector<Sent> out;
        for (const auto& s : sent)
            if (s.request.title == title) out.push_back(s);
        return out;
    }

    std::vector<Sent> sent;
    std::vector<int64_t> cancelled;
    int cancelAllCount = 0;
    int64_t nextId = 100;
};

}  // namespace dv::test
