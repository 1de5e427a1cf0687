#pragma once

#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>

namespace quorvale::server {

namespace asio = boost::asio;

using ErrorCode = boost::system::error_code;
using RealTime = std::chrono::steady_clock;
using Tcp = asio::ip::tcp;

// Naming the executor spares every operation the copies of a type-erased one.
using Executor = asio::io_context::executor_type;
using TcpAcceptor = asio::basic_socket_acceptor<Tcp, Executor>;
using TcpSocket = asio::basic_stream_socket<Tcp, Executor>;
using RealTimer = asio::basic_waitable_timer<RealTime, asio::wait_traits<RealTime>, Executor>;

}  // namespace quorvale::server
