#pragma once

// Every installed header includes this one before anything else, so it lies in the lowest layer.
// It can be included from C.
//
// <version> brings the standard library's configuration first. Qt's moc 6.4 misreads libstdc++ 12's
// checks of the language version, and then cannot read its <concepts>, <compare> or <coroutine>
// unless another of its headers came before: as in a host's header that includes ours above Qt's,
// which is the common order. The check of the language version then stops a host with its reason,
// before any header can fail in a way that hides it.
#ifdef __cplusplus
#include <version>

#if __cplusplus < 202002L
#error "Lumetric needs C++20: compile with -std=c++20"
#endif
#endif
