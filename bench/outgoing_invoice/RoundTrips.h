#pragma once
// What this process sends a PostgreSQL server through libpq, counted: every call of libpq that waits for
// the server's answer is one round trip, a pipeline's statements one at its sync; the application's
// statements are the prepared ones run, and a commit is a COMMIT sent. The bench defines libpq's calls in
// its own program, which the driver's calls reach first, and passes each on to libpq.

namespace bench {

struct RoundTrips {
  long long roundTrips = 0, statements = 0, prepares = 0, commits = 0;
};

// What was sent since the process began.
const RoundTrips& SentToServer();

}  // namespace bench
