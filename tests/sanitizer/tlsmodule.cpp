// A library with thread-local data of its own, loaded with dlopen by tst_leakcheck_tls: the C
// library gives each thread that touches the data a block from malloc, as it does for the
// toolkit's plugins and the libraries they load.

thread_local long slot[2];

extern "C" __attribute__((visibility("default"))) long *peerwise_tls_slot()
{
    return slot;
}
