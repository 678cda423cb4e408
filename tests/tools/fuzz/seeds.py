"""Writes the starting inputs of each fuzz target into corpus/<target>/ (run once; the files are kept).

Each input is a selector byte followed by bytes as they arrive from outside.
"""
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def word(n):
    return struct.pack(">I", n)


def response(request, result, payload):
    body = json.dumps(payload).encode() if not isinstance(payload, bytes) else payload
    return bytes([1, request, result, 0, 2]) + word(len(body)) + body


def notify(update, payload):
    body = json.dumps(payload).encode() if not isinstance(payload, bytes) else payload
    return bytes([2, update, 0, 2]) + word(len(body)) + body


def request(code, payload, session=7):
    body = json.dumps(payload).encode() if not isinstance(payload, bytes) else payload
    raw = code in (13, 32)
    return bytes([0, code]) + word(session) + word(0) + bytes([0, 1 if raw else 2]) + word(len(body)) + body


def op(letter, body):
    return letter.encode() + json.dumps(body).encode()


ROOM = {"id": "r1", "owner": "asha", "name": "PrivateRoom", "maxUsers": 2,
        "properties": json.dumps({"RoomStaus": "0", "COST": "500"})}

SEEDS = {
    "client_frames": [
        bytes([3]) + response(1, 0, {"sessionid": "12"}),
        bytes([0]) + response(6, 0, ROOM) + notify(5, {"user": "ravi", "id": "r1"}),
        bytes([63]) + response(27, 0, ROOM) + notify(10, b"Z;BAT;1,;2,;3") + notify(12, {"sender": "ravi",
                                                                                          "chat": "1;hello"}),
        bytes([1]) + response(20, 0, {"id": "r1", "usernames": "asha;ravi", "properties": "{}"}),
    ],
    "relay_requests": [
        bytes([5]) + request(6, {"name": "PrivateRoom", "owner": "asha", "maxUsers": 2, "properties": "{}"}),
        bytes([0x85]) + request(27, {"properties": json.dumps({"COST": "500"})}) + request(13, b"hello"),
        bytes([31]) + request(30, {"to": "ravi", "chat": "1;hi"}) + request(20, {"id": "1"}) + request(63, b""),
        bytes([2]) + request(7, {"id": "1"}) + request(25, {"id": "1", "addOrUpdate": "{}", "remove": ""}),
    ],
    "peer_texts": [
        bytes([0]) + b"Z;G;ri/../val;Rival;ri/../val;1.png;-1",
        bytes([1]) + b"Z;BAT;999,1,3,;55,56,;101,",
        bytes([1]) + b"Z;BOW;1,;2,;3,;4,",
        bytes([1]) + b"Z;T;12000;Rival;ravi;1.png;12000",
        bytes([1]) + b"Z;PF;12;400;33;3;15;2;4;77",
        bytes([2]) + b'{"Id":"bo", "b":80, "c":312, "d":0, "a":1, "g":0}',
        bytes([2]) + b'{"Id":"ba", "m":3, "p":4, "o":0.5}',
        bytes([3]) + b'{"Id":"ack", "v":2}',
        bytes([4]) + b"1;Well played",
        bytes([5]) + b"NXCLDTPUB;ravi",
    ],
    "tournament_records": [
        bytes([2]) + b"TIDlobby-7;###14",
        bytes([0]) + b"###20;1;0",
        bytes([1]) + b"###22;2;0;34;2;12;1;3;0;0;1",
        bytes([0]) + b"###16;0;0;1;0;12;1;6;0;0;0;1;0;3;1;6;0;2;0;0;0;6;0;3;1;0;0;0;0;0;0",
        bytes([3]) + b"TIDlobby-7;###24;Asha;0;1;Ravi;0;3",
    ],
    "backend_replies": [
        bytes([0]) + b'{"a":[1,2,{"b":null}],"c":true}',
        bytes([1]) + json.dumps({"USER_NAME": "Asha", "USER_COINS": "5000", "USER_TEAM_LIST": "[1,2,3]",
                                 "objectId": "object-1"}).encode(),
        bytes([2]) + b'{"version":"1.0.1"}',
        bytes([3]) + b"1;asha;ravi;3;1798000000,1;x;y;2;1798000100",
        bytes([4 + 16 * 3]) + b"Asha,400,IND;Ravi,380,SRI;Mina,10,AUS",
        bytes([7]) + b'[{"eventId":"e1","code":"KV1","start":"1798000000","end":"1798090000"}]',
        bytes([8]) + b"e1;object-1,e2;,",
        bytes([12]) + b'{"id":"123","name":"Asha Rao","first_name":"Asha"}',
        bytes([13]) + b'{"data":[{"id":"9","name":"../../x","installed":true}]}',
    ],
    "backend_requests": [
        bytes([0]) + b"\n".join(op(letter, body) for letter, body in [
            ("b", {"player": "p1"}),
            ("a", {"player": "p1", "record": "USER_NAME=Asha;GAME_POINTS=40;USER_COINS=500"}),
            ("a", {"record": "USER_NAME=Ravi;GAME_POINTS=12"}),
            ("f", {"player": "p1", "series": "match", "score": "40"}),
            ("g", {"player": "p1", "board": "global", "rows": "10"}),
            ("g", {"player": "p1", "board": "monthly", "rows": "5"}),
            ("g", {"player": "p1", "board": "event-daily", "rows": "5"}),
        ]),
        bytes([60]) + b"\n".join(op(letter, body) for letter, body in [
            ("s", {"name": "Asha7", "passphrase": "secret-words"}),
            ("b", {"player": "p1"}),
            ("b", {"player": "p2"}),
            ("d", {"player": "p1", "recipients": "p2", "records": "1;p1;p2;3;1798000000"}),
            ("e", {"player": "p2"}),
            ("n", {"path": "me/friends"}),
            ("n", {"path": "me"}),
            ("o", {"kind": "apprequests", "to": "p2", "message": "play"}),
            ("c", {"social": ""}),
            ("m", {}),
        ]),
        bytes([0]) + b"\n".join(op(letter, body) for letter, body in [
            ("b", {"player": "p1"}),
            ("h", {}),
            ("j", {"player": "p1", "event": "e1"}),
            ("i", {"player": "p1"}),
            ("k", {"player": "p1", "entry": "x", "user": "EUSER_NAME=Asha;EUSER_IMG_PATH=1.png"}),
            ("l", {"player": "p1", "entry": "x", "score": "9"}),
            ("p", {}),
            ("q", {"eventId": "e1"}),
            ("r", {"id": "x"}),
        ]),
        bytes([0]) + b"tKEY=value;OTHER_KEY=;X=a=b\nt=novalue\nu\xff\xd8\xff\xe0jpeg",
    ],
    "relay_sockets": [
        bytes([0x40]) + request(6, {"name": "PrivateRoom", "owner": "asha", "maxUsers": 2, "properties": "{}"})
        + request(27, {"properties": "{}"}) + request(63, b""),
        bytes([0x41]) + request(19, {"name": "asha"}) + b"\x00\x0d\x00\x00\x00\x07" + b"\xff" * 40,
        bytes([0xe2]) + request(1, {"user": "mallory", "apiKey": "x", "signature": "y"}) + request(18, b""),
        bytes([0x64]) + bytes([0, 13]) + word(7) + word(0) + bytes([0, 1]) + word(0xFFFFFFF0) + b"x" * 64,
    ],
    "http_requests": [
        bytes([0]) + b"GET /lookup?api=nobody HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
        bytes([1]) + b"POST /api/version HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}"
        + b"POST /api/time HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}",
        bytes([2]) + b"POST /api/players/save HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
        b"X-Installation-Token: 0123456789abcdef0123456789abcdef\r\n\r\n"
        b"1c\r\n{\"record\":\"USER_NAME=Asha\"}\r\nffffffffffffffff\r\nx\r\n0\r\n\r\n",
        bytes([4]) + b"POST /api/social/photo HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
        b"Content-Length: 99999999\r\n\r\n\xff\xd8",
        bytes([6]) + b"GET /graph/abc/picture?width=99999 HTTP/1.1\r\nHost: x\r\nRange: bytes=0-1,-5\r\n\r\n",
        bytes([9]) + b"GET /events/eventRuntimeList.html?eventId=%00%ff HTTP/1.0\r\n" + b"X: y\r\n" * 300 + b"\r\n",
    ],
    "saves": [
        bytes([0]) + b'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>'
                     b"<key>###1</key><string>Asha</string><key>###2</key><string>5000</string>"
                     b"</dict></plist>\n",
        bytes([1]) + b'<?xml version="1.0"?><plist version="1.0"><dict><key>###2</key><integer>7</integer>'
                     b"</dict></plist>",
        bytes([2]) + b"<plist><dict><key>a</key><array><string>1</string></array></dict></plist>",
        bytes([0]) + b"",
    ],
}


def main():
    for target, inputs in SEEDS.items():
        folder = os.path.join(HERE, "corpus", target)
        os.makedirs(folder, exist_ok=True)
        for index, data in enumerate(inputs):
            with open(os.path.join(folder, f"seed-{index:02d}"), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
