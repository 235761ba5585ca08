// What the page's script provides besides the system interface that
// wasi-libc calls (the clock, random bytes, standard output and error, all
// written in web/page/wasi.js): today's date as the window titles its
// prompts. Texts are UTF-8.
#pragma once

#include <cstddef>

extern "C" {

// Writes today's date in the browser's short format into `text`, at most
// `capacity` bytes; returns how many it wrote.
__attribute__((import_module("halvora"), import_name("today_short_date"))) std::size_t HalvoraTodayShortDate(
    char* text, std::size_t capacity);
}
