/* The ticket engine of libzeblo.so: the three exported functions and the services the host
 * installs. Plain C so that any program can load the library. */
#pragma once

#include <stdint.h>

#include "engine/TicketRecords.h"
#include "gamefile/core/GameRecord.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(ZEBLO_ENGINE_BUILD)
#define ZEBLO_EXPORT __attribute__((visibility("default")))
#else
#define ZEBLO_EXPORT
#endif

/* The window that owns the library's message boxes; opaque to the library. */
typedef void *ZebloWindow;

/* ---- The three ticket functions ----------------------------------------------------------
 * They work only in the caller's blocks, allocate nothing and keep no pointer after they
 * return. Calls that the rules of a ticket cannot serve are refused before anything is written:
 * cages outside 1 to 6, a cage without a governing set among the game's sets in use, an each
 * value outside 0 to 17, a ticket whose numbers and separators need more than the 17 picks
 * bytes, a cage bucket holding more than 100 numbers or fewer distinct numbers than the cage's
 * quantity, or more tickets than the 16-bit ticketCount can count. A refused call returns 0.
 * The slot a call fills is cleared before it is written, so stale bytes behind the records in
 * use never end up on a ticket. */

/* Appends total random tickets drawn from the bucket (6 BucketCage records). Returns 1, also
 * when the user stops at the "Continue Trying?" question; 0 when the call was refused. */
ZEBLO_EXPORT int32_t CreateRandomNumberTickets(ZebloWindow owner, TicketFileImage *image,
                                               const GameHeader *gameImage, const BucketCage *bucket,
                                               int32_t total, int32_t each, int32_t cages);

/* Appends the ticket whose numbers follow the first byte of numbers, cage by cage, without
 * separators. Returns 1 when every ticket was appended, 0 when one was refused (duplicate
 * number, a ticket already in the file, or a refused call). */
ZEBLO_EXPORT int32_t AppendManualTicket(ZebloWindow owner, TicketFileImage *image,
                                        const GameHeader *gameImage, const uint8_t *numbers, int32_t total,
                                        int32_t each, int32_t cages);

/* Compares every ticket with the draws startDraw..endDraw (end draw first) and writes one
 * CompareResult per pair with at least minimumHits hits, ordered by ticket, then draw. The
 * range is clamped to the game's draws 1..drawCount; a start above the end gives 0. A ticket
 * is never read past its 17 picks bytes nor a draw past its 20 numbers; AnyOrder keeps one
 * matched flag per set, so it serves games of up to six sets. results must hold ticketCount x
 * (endDraw - startDraw + 1) records; those behind the returned count may be used as scratch
 * room. Returns the number written. */
ZEBLO_EXPORT uint32_t TicketCompare(ZebloWindow owner, const TicketFileImage *image,
                                    const GameHeader *gameImage, CompareResult *results, uint32_t minimumHits,
                                    uint32_t endDraw, uint32_t startDraw, uint32_t mode);

/* ---- Services the host installs ---------------------------------------------------------
 * Install them on the thread that calls the ticket functions, before calling them. */

typedef enum ZebloButtons { ZEBLO_BUTTONS_CANCEL = 1, ZEBLO_BUTTONS_YES_NO = 2 } ZebloButtons;
typedef enum ZebloIcon { ZEBLO_ICON_ERROR = 1, ZEBLO_ICON_INFORMATION = 2 } ZebloIcon;
typedef enum ZebloAnswer { ZEBLO_ANSWER_CANCEL = 1, ZEBLO_ANSWER_YES = 2, ZEBLO_ANSWER_NO = 3 } ZebloAnswer;

/* Shows an application-modal message box owned by owner and returns the ZebloAnswer pressed.
 * With no service installed (fn NULL) the library writes "title: text" to standard error and
 * takes the answer that changes nothing: Cancel, or No for a Yes/No question. */
typedef int32_t (*ZebloMessageBoxFn)(ZebloWindow owner, const char *text, const char *title, int32_t buttons,
                                     int32_t icon, void *context);
ZEBLO_EXPORT void ZebloSetMessageBoxService(ZebloMessageBoxFn fn, void *context);

/* TicketCompare reports its progress every 400 steps, where (ticket + draw) is a multiple of
 * 400, before that pair is scored: owner, the ticket-draw pairs scored so far and the pairs of
 * the whole call. The callback returns nonzero to go on; on 0 the comparison stops at once,
 * reports no more and returns 0 (the results array then holds nothing of use). The callback
 * holds for the thread that installs it only, so a worker thread that compares installs its
 * own; it runs on that thread. Without one (fn NULL) the comparison runs to its end. */
typedef int32_t (*ZebloCompareProgressFn)(ZebloWindow owner, uint64_t pairsDone, uint64_t pairsTotal,
                                          void *context);
ZEBLO_EXPORT void ZebloSetCompareProgress(ZebloCompareProgressFn fn, void *context);

/* The milliseconds that seed the random tickets. Without a clock installed the library uses
 * the monotonic system clock; tests install a fixed one to get the same tickets every run. */
typedef uint32_t (*ZebloClockFn)(void *context);
ZEBLO_EXPORT void ZebloSetClock(ZebloClockFn fn, void *context);

#ifdef __cplusplus
}
#endif
