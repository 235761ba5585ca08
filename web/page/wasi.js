// The part of the WebAssembly system interface (wasi_snapshot_preview1)
// that the module's C library calls, written for the page and for Node.js
// alike: the clocks, standard output and error as lines, an empty
// environment, and the end of a program. Nothing else is offered; a module
// that needs more fails to instantiate, naming the call.

const kSuccess = 0;
const kBadDescriptor = 8;
const kNotSeekable = 70;
const kCharacterDevice = 2;
const kRealtimeClock = 0;

// Thrown by proc_exit, to unwind a program's run with its status.
export class ProgramExit extends Error {
  constructor(status) {
    super(`program exited with status ${status}`);
    this.status = status;
  }
}

// `memory()` gives the instance's memory once it exists; `writeLine(fd,
// line)` takes each line written to descriptor 1 or 2.
export function systemInterface(memory, writeLine) {
  const decoder = new TextDecoder();
  const pending = { 1: '', 2: '' };
  const view = () => new DataView(memory().buffer);
  const nowNs = (clock) => (clock === kRealtimeClock ? BigInt(Date.now()) * 1000000n
                                                     : BigInt(Math.round(performance.now() * 1e6)));
  const write = (fd, bytes) => {
    pending[fd] += decoder.decode(bytes, { stream: true });
    const lines = pending[fd].split('\n');
    pending[fd] = lines.pop();
    for (const line of lines) writeLine(fd, line);
  };
  return {
    clock_time_get(clock, _precision, out) {
      view().setBigUint64(out, nowNs(clock), true);
      return kSuccess;
    },
    fd_write(fd, iovs, count, written) {
      if (fd !== 1 && fd !== 2) return kBadDescriptor;
      const v = view();
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const base = v.getUint32(iovs + 8 * i, true);
        const length = v.getUint32(iovs + 8 * i + 4, true);
        write(fd, new Uint8Array(memory().buffer, base, length));
        total += length;
      }
      v.setUint32(written, total, true);
      return kSuccess;
    },
    fd_read(_fd, _iovs, _count, read) {
      view().setUint32(read, 0, true);
      return kSuccess;
    },
    fd_fdstat_get(fd, out) {
      if (fd > 2) return kBadDescriptor;
      const v = view();
      v.setUint8(out, kCharacterDevice);
      v.setUint16(out + 2, 0, true);
      v.setBigUint64(out + 8, 0xffffffffn, true);
      v.setBigUint64(out + 16, 0xffffffffn, true);
      return kSuccess;
    },
    fd_seek: () => kNotSeekable,
    fd_close: () => kSuccess,
    environ_sizes_get(count, size) {
      view().setUint32(count, 0, true);
      view().setUint32(size, 0, true);
      return kSuccess;
    },
    environ_get: () => kSuccess,
    proc_exit(status) {
      throw new ProgramExit(status);
    },
  };
}
