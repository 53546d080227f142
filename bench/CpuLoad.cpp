// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "CpuLoad.h"

CpuLoad::CpuLoad()
{
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned core = 0; core < cores; ++core) {
        m_threads.emplace_back([this] {
            // Arithmetic that the compiler cannot drop, checked against the flag now and then.
            volatile unsigned long sink = 0;
            while (!m_stop.load(std::memory_order_relaxed)) {
                for (unsigned step = 0; step < 100'000; ++step)
                    sink = sink * 6364136223846793005UL + 1442695040888963407UL;
            }
        });
    }
}

CpuLoad::~CpuLoad()
{
    m_stop = true;
    for (std::thread &thread : m_threads)
        thread.join();
}
