// Linked into a program, ends it as soon as its first window has been painted, printing
//   painted <CLOCK_MONOTONIC ns> rss <kB> peak <kB>
// so that bench/startup.py can time the start to the first painted window and read the memory
// resident then.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

long statusKb(const QByteArray& status, const char* field) {
    const int at = status.indexOf(field);
    return at < 0 ? -1 : status.mid(at + qstrlen(field)).trimmed().split(' ').value(0).toLong();
}

[[noreturn]] void report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    QFile f("/proc/self/status");
    const QByteArray status = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    std::printf("painted %lld rss %ld peak %ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                statusKb(status, "VmRSS:"), statusKb(status, "VmHWM:"));
    std::fflush(stdout);
    _exit(0);
}

class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the whole window has been painted and handed to the screen.
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void watch() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
