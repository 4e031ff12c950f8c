// Puts a nop after every indirect call that ends the body of a `try` in a WebAssembly program, in place, so
// that every engine's handlers take what such a call throws.
//
// In WebKit's interpreter of WebAssembly (WebKitGTK 2.50, the tier in which every function starts), an
// exception thrown out of an indirect call that is the last instruction of a `try` body passes by that
// try's `catch` and `catch_all` to the handlers further out, as if the call stood after the body. A direct
// call there is caught, and so is an indirect one with any instruction after it, a nop too. A C++ `try`
// whose last statement calls a std::function or a virtual function compiles to just that: in WebKit the
// storage's own handler never saw a stored database that could not be read, and the game stopped with the
// error instead of saying so.
//
//   node tools/page/try_ends.mjs PROGRAM.wasm...
//
// It changes nothing else but the sizes of the functions that it lengthens, and a program that it has
// mended is left as it is. An instruction that it cannot read (of a kind of WebAssembly that the build does
// not make today) fails the build, as does a program that the engine here no longer takes once mended.
import { readFileSync, writeFileSync } from "node:fs";

const op = { nop: 0x01, block: 0x02, loop: 0x03, if: 0x04, try: 0x06, catch: 0x07, callIndirect: 0x11, catchAll: 0x19 };

class Reader {
  constructor(bytes, at = 0) {
    this.bytes = bytes;
    this.at = at;
  }

  byte() {
    if (this.at >= this.bytes.length) throw new Error("the program ends in the middle of an instruction");
    return this.bytes[this.at++];
  }

  // A LEB128 number: sizes and counts are read by their value; of a signed one only its length matters.
  number() {
    let value = 0;
    let scale = 1;
    for (;;) {
      const byte = this.byte();
      value += (byte & 0x7f) * scale;
      scale *= 128;
      if (!(byte & 0x80)) return value;
    }
  }

  skip(count) {
    this.at += count;
  }
}

function leb(value) {
  const out = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value) byte |= 0x80;
    out.push(byte);
  } while (value);
  return out;
}

// Reads the immediates of the instruction `code`, which has been read.
function immediates(reader, code) {
  if (code === op.block || code === op.loop || code === op.if || code === op.try) {
    const type = reader.bytes[reader.at];
    if (type === 0x40 || (type >= 0x6f && type <= 0x7f)) reader.skip(1);
    else reader.number();  // a type's index
    return;
  }
  if ([0x00, 0x01, 0x05, 0x0b, 0x0f, 0x19, 0x1a, 0x1b, 0xd1].includes(code) || (code >= 0x45 && code <= 0xc4)) {
    return;
  }
  if ([0x07, 0x08, 0x09, 0x0c, 0x0d, 0x10, 0x12, 0x14, 0x18, 0x25, 0x26, 0xd2].includes(code) ||
      (code >= 0x20 && code <= 0x24) || code === 0x41 || code === 0x42 || code === 0x3f || code === 0x40) {
    reader.number();
    return;
  }
  if (code === 0x11 || code === 0x13) {
    reader.number();  // the type
    reader.number();  // the table
    return;
  }
  if (code === 0x0e) {
    const count = reader.number();
    for (let i = 0; i <= count; ++i) reader.number();
    return;
  }
  if (code === 0x1c) {
    reader.skip(reader.number());
    return;
  }
  if (code >= 0x28 && code <= 0x3e) {
    const align = reader.number();
    if (align & 0x40) reader.number();  // a memory of several
    reader.number();  // the offset
    return;
  }
  if (code === 0x43) return reader.skip(4);
  if (code === 0x44) return reader.skip(8);
  if (code === 0xd0) return reader.skip(1);
  if (code === 0xfc) {
    const sub = reader.number();
    const count = [0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 1][sub];
    if (count === undefined) throw new Error(`an instruction 0xfc ${sub} that this tool cannot read`);
    for (let i = 0; i < count; ++i) reader.number();
    return;
  }
  throw new Error(`an instruction 0x${code.toString(16)} that this tool cannot read`);
}

// The body's expression with a nop after each indirect call that a catch follows, and how many it put.
function mendBody(body) {
  const reader = new Reader(body);
  const groups = reader.number();
  for (let i = 0; i < groups; ++i) {
    reader.number();
    reader.skip(1);
  }
  const places = [];
  let last = -1;
  while (reader.at < body.length) {
    const code = reader.byte();
    if ((code === op.catch || code === op.catchAll) && last === op.callIndirect) places.push(reader.at - 1);
    immediates(reader, code);
    last = code;
  }
  if (!places.length) return [body, 0];
  const out = new Uint8Array(body.length + places.length);
  let from = 0;
  let to = 0;
  for (const place of places) {
    out.set(body.subarray(from, place), to);
    to += place - from;
    out[to++] = op.nop;
    from = place;
  }
  out.set(body.subarray(from), to);
  return [out, places.length];
}

function mend(program) {
  const reader = new Reader(program, 8);
  const pieces = [program.subarray(0, 8)];
  let mended = 0;
  while (reader.at < program.length) {
    const start = reader.at;
    const id = reader.byte();
    const size = reader.number();
    const end = reader.at + size;
    if (id !== 10) {
      pieces.push(program.subarray(start, end));
      reader.at = end;
      continue;
    }
    const count = reader.number();
    const bodies = [];
    for (let i = 0; i < count; ++i) {
      const length = reader.number();
      const [body, put] = mendBody(program.subarray(reader.at, reader.at + length));
      bodies.push(Uint8Array.from(leb(body.length)), body);
      mended += put;
      reader.at += length;
    }
    if (reader.at !== end) throw new Error("the code section is not as long as it says");
    const content = [Uint8Array.from(leb(count)), ...bodies];
    const length = content.reduce((sum, piece) => sum + piece.length, 0);
    pieces.push(Uint8Array.from([id, ...leb(length)]), ...content);
  }
  const out = new Uint8Array(pieces.reduce((sum, piece) => sum + piece.length, 0));
  let at = 0;
  for (const piece of pieces) {
    out.set(piece, at);
    at += piece.length;
  }
  return [out, mended];
}

for (const file of process.argv.slice(2)) {
  const [program, mended] = mend(readFileSync(file));
  if (!mended) continue;
  // What it writes must still be a program that an engine takes.
  new WebAssembly.Module(program);
  writeFileSync(file, program);
}
