// The serial port the remote control's receiver sits on: 1200 baud, 8 data bits, no parity,
// 1 stop bit, no flow control, DTR and RTS on; every byte that arrives goes to the receiver with
// the time it came.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QSerialPort;

namespace lumora {

class RemoteReceiver;

// The device of the settings: a non-empty Device names it (a USB adapter, a pseudo-terminal);
// otherwise port n of 1..8 is /dev/ttyS(n-1). Empty for a port number outside 1..8.
QString RemoteDevicePath(int port, const QString& device);

class RemotePort : public QObject {
    Q_OBJECT
  public:
    explicit RemotePort(RemoteReceiver& receiver, QObject* parent = nullptr);
    ~RemotePort() override;

    // Opens path, closing the port first if it is open; false when it cannot be opened.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const;

  private:
    void DataArrived();

    RemoteReceiver& receiver_;
    QSerialPort* port_;
    QElapsedTimer clock_;
};

}  // namespace lumora
