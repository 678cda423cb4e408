"""A TCP proxy between one game and the relay, for journeys: it counts the match's messages that pass, cuts the
link at a chosen one, and can rewrite what the game sends to its opponent.

The relay's frames: a request is type 0, its code, a session word, a reserved word, the channel, the payload
type and the payload's length (16 bytes), then the payload; an answer from the service is type 1 with a 9-byte
header, a notification type 2 with an 8-byte header, each ending in the payload's length.
"""
import socket
import struct
import threading

REQUEST_HEADER = 16
ANSWER_HEADER = {1: 9, 2: 8}
UPDATE_REQUEST = 13
UPDATE_NOTICE = 10


def _frames(buffer, header_of):
    """Whole frames at the front of the buffer, and what is left."""
    frames = []
    while buffer:
        header = header_of(buffer[0])
        if header is None:
            raise ValueError("not a frame")
        if len(buffer) < header:
            break
        length = struct.unpack(">I", buffer[header - 4:header])[0]
        if len(buffer) < header + length:
            break
        frames.append(buffer[:header + length])
        buffer = buffer[header + length:]
    return frames, buffer


def request_header(first):
    return REQUEST_HEADER if first == 0 else None


def answer_header(first):
    return ANSWER_HEADER.get(first)


def is_update(frame, outgoing):
    return frame[1] == (UPDATE_REQUEST if outgoing else UPDATE_NOTICE)


def payload(frame, outgoing):
    header = REQUEST_HEADER if outgoing else ANSWER_HEADER[frame[0]]
    return frame[header:]


def with_payload(frame, body):
    """The same request with another payload."""
    return frame[:REQUEST_HEADER - 4] + struct.pack(">I", len(body)) + body


class LinkProxy:
    """Listens on a free loopback port and forwards each connection to the relay.

    `cut_at` (direction, n): the link is cut when the n-th match message (counting from 0) passes in that
    direction, "out" from the game or "in" to it; the message itself is lost with the link. Every later
    connection (the game's recovery) passes untouched. `rewrite(body) -> [bodies]` replaces each match message
    the game sends.
    """

    def __init__(self, relay_port, cut_at=None, rewrite=None):
        self.relay_port = relay_port
        self.cut_at = cut_at
        self.rewrite = rewrite
        self.counts = {"out": 0, "in": 0}
        self.cuts = 0
        self.connections = 0
        self.lock = threading.Lock()
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.open_sockets = []
        threading.Thread(target=self._accept, daemon=True).start()

    def arm(self, cut_at):
        """Starts counting afresh, for the next match, with a new cut (or none)."""
        with self.lock:
            self.cut_at = cut_at
            self.counts = {"out": 0, "in": 0}
            self.cuts = 0

    def cut_now(self):
        """Drops every open connection at once, as a dead network would."""
        with self.lock:
            sockets, self.open_sockets = self.open_sockets, []
            self.cuts += 1
        for sock in sockets:
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            sock.close()

    def _accept(self):
        while True:
            try:
                game, _ = self.listener.accept()
            except OSError:
                return
            relay = socket.create_connection(("127.0.0.1", self.relay_port))
            with self.lock:
                self.connections += 1
                self.open_sockets += [game, relay]
            threading.Thread(target=self._pump, args=(game, relay, "out"), daemon=True).start()
            threading.Thread(target=self._pump, args=(relay, game, "in"), daemon=True).start()

    def _pump(self, source, target, direction):
        outgoing = direction == "out"
        header_of = request_header if outgoing else answer_header
        buffer = b""
        while True:
            try:
                chunk = source.recv(65536)
            except OSError:
                chunk = b""
            if not chunk:
                break
            buffer += chunk
            try:
                frames, buffer = _frames(buffer, header_of)
            except ValueError:
                frames, buffer = [buffer], b""
            for frame in frames:
                if len(frame) > 1 and is_update(frame, outgoing):
                    if self._should_cut(direction):
                        self.cut_now()
                        return
                    if outgoing and self.rewrite:
                        for body in self.rewrite(payload(frame, True)):
                            self._send(target, with_payload(frame, body))
                        continue
                self._send(target, frame)
        for sock in (source, target):
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def _should_cut(self, direction):
        with self.lock:
            index = self.counts[direction]
            self.counts[direction] += 1
            return self.cut_at is not None and self.cuts == 0 and self.cut_at == (direction, index)

    @staticmethod
    def _send(sock, data):
        try:
            sock.sendall(data)
        except OSError:
            pass

    def close(self):
        self.listener.close()
        self.cut_now()
