// 4-bit palette PNG writer.
