// The precompiled headers of QtTest that the test programs share are made
// with the targets this file belongs to; a target needs a source of its own.
