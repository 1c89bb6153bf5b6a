#include "player/controlbar/RemotePort.h"

#include <QSerialPort>

#include "player/controlbar/RemoteReceiver.h"

namespace lumora {
namespace {

constexpr int kFirstPort = 1;
constexpr int kLastPort = 8;
constexpr qint64 kReadBufferSize = 4096;

}  // namespace

QString RemoteDevicePath(int port, const QString& device) {
    if (!device.isEmpty()) return device;
    if (port < kFirstPort || port > kLastPort) return {};
    return QStringLiteral("/dev/ttyS%1").arg(port - kFirstPort);
}

RemotePort::RemotePort(RemoteReceiver& receiver, QObject* parent)
    : QObject(parent), receiver_(receiver), port_(new QSerialPort(this)) {
    clock_.start();
    connect(port_, &QSerialPort::readyRead, this, &RemotePort::DataArrived);
    // A device that goes away (an adapter pulled out) leaves the remote closed.
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError) Close();
    });
}

RemotePort::~RemotePort() = default;

bool RemotePort::Open(const QString& path) {
    Close();
    if (path.isEmpty()) return false;
    port_->setPortName(path);
    port_->setBaudRate(QSerialPort::Baud1200);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    port_->setReadBufferSize(kReadBufferSize);
    if (!port_->open(QIODevice::ReadOnly)) return false;
    // The receiver takes its power from these lines; a device without modem lines (a
    // pseudo-terminal) refuses them and works on.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    return true;
}

void RemotePort::Close() {
    if (port_->isOpen()) port_->close();
}

bool RemotePort::IsOpen() const { return port_->isOpen(); }

void RemotePort::DataArrived() {
    const QByteArray bytes = port_->readAll();
    if (!bytes.isEmpty()) receiver_.OnRemoteData(bytes, clock_.elapsed());
}

}  // namespace lumora
