#pragma once

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

/// Runs the event loop until `condition` holds. False when it still does not after `timeout`.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 60s);

/// Runs the event loop for that long, for what must not happen within that time.
void runEventsFor(std::chrono::milliseconds time);

/// Serves the events that are due now, deferred deletions included.
void runPendingEvents();

/// Runs the event loop until the expression holds; the test ends as failed if it never does.
#define ASSERT_SOON(...) ASSERT_TRUE(waitUntil([&] { return bool(__VA_ARGS__); })) << "Never: " #__VA_ARGS__
