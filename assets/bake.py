"""Bakes the default pack from its text sources: bake.py OUTPUT CACHE. See docs/asset-formats.md.

Baked files are kept in the cache under the hash of their source, so only what changed is made again.
KOVALTA_BAKE_CACHE names a cache that several checkouts share.
"""
import array
import concurrent.futures
import hashlib
import importlib
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import traceback

SOURCES = pathlib.Path(__file__).resolve().parent
RESOLUTION = "640_960"
DENSITY = 2
SAMPLE_RATE = 44100
JSON_SUFFIXES = {".json", ".ExportJson", ".fnt"}


class BakeError(Exception):
    pass


def digest(*chunks):
    return hashlib.sha256(b"\0".join(chunks)).hexdigest()[:32]


def run(command, data, path):
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode:
        raise BakeError(f"{path}: {result.stderr.decode().strip()}")
    return result.stdout


def source_bytes(path, content):
    if isinstance(content, bytes):
        return content
    if isinstance(content, str):
        return content.encode()
    if path.endswith((".ogg", ".mp3")):
        return array.array("f", content).tobytes()
    return json.dumps(content, ensure_ascii=False, separators=(",", ":")).encode()


def convert(path, data):
    suffix = pathlib.PurePath(path).suffix
    if suffix in (".png", ".jpg"):
        return run(["rsvg-convert", "--zoom", str(DENSITY)], data, path)
    if suffix in (".ogg", ".mp3"):
        raw = ["-t", "f32", "-r", str(SAMPLE_RATE), "-c", "1", "-"]
        return run(["sox", "-R", *raw, "-t", suffix[1:], "-"], data, path)
    if suffix in JSON_SUFFIXES:
        try:
            json.loads(data)
        except ValueError as error:
            raise BakeError(f"{path}: {error}") from None
    return data


def store(file, data):
    temporary = file.with_name(f"{file.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(file)


def bake(cache, path, content):
    """Returns the name in the cache of the baked file."""
    data = source_bytes(path, content)
    key = digest(pathlib.PurePath(path).suffix.encode(), str(DENSITY).encode(), data)
    if not (cache / key).exists():
        store(cache / key, convert(path, data))
    return key


def bake_file(cache, file):
    path = file.relative_to(SOURCES / "pack").as_posix()
    if path.endswith(".svg"):
        path = path[:-4] if path.endswith(".jpg.svg") else path[:-4] + ".png"
    return [(path, bake(cache, path, file.read_bytes()))]


def with_imports(file, modules, found):
    """Adds the file, and the modules of ours that its import lines name, to `found`."""
    found.add(file)
    lines = re.findall(r"^\s*(?:from \S+ import \([^)]*|(?:from|import) .*)", file.read_text(), re.M)
    names = set(re.findall(r"\w+", " ".join(lines)))
    for module in modules:
        if module not in found and (module.stem in names or module.parent.name in names - {"kit", "generators"}):
            with_imports(module, modules, found)
    return found


def bake_generator(cache, file):
    modules = [module for folder in ("kit", "generators") for module in (SOURCES / folder).rglob("*.py")]
    inputs = sorted(with_imports(file, modules, {SOURCES / "bake.py"}))
    listing = cache / (digest(file.name.encode(), *(module.read_bytes() for module in inputs)) + ".list")
    if not listing.exists():
        try:
            generator = importlib.import_module(f"generators.{file.stem}")
            outputs = [(path, bake(cache, path, content)) for path, content in generator.generate()]
        except Exception:
            raise BakeError(f"{file.name}: {traceback.format_exc(-3)}") from None
        store(listing, json.dumps(outputs).encode())
    return json.loads(listing.read_text())


def bake_all(cache):
    files = sorted(file for file in (SOURCES / "pack").rglob("*") if file.is_file())
    generators = sorted((SOURCES / "generators").glob("*.py"))
    outputs = {"pack.json": bake(cache, "pack.json", {"density": DENSITY})}
    with concurrent.futures.ProcessPoolExecutor() as pool:
        jobs = [pool.submit(bake_generator, cache, file) for file in generators]
        jobs += [pool.submit(bake_file, cache, file) for file in files]
        for job in jobs:
            for path, key in job.result():
                if outputs.setdefault(f"{RESOLUTION}/{path}", key) != key:
                    raise BakeError(f"{path}: two sources make it")
    return outputs


def install(outputs, output, cache):
    record = output.with_name(output.name + ".baked")
    before = json.loads(record.read_text()) if record.exists() else {}
    for path in before.keys() - outputs.keys():
        (output / path).unlink(missing_ok=True)
    for path, key in outputs.items():
        if before.get(path) != key or not (output / path).exists():
            (output / path).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(cache / key, output / path)
    store(record, json.dumps(outputs).encode())


def main(output, cache):
    cache = pathlib.Path(os.environ.get("KOVALTA_BAKE_CACHE", cache))
    cache.mkdir(parents=True, exist_ok=True)
    try:
        install(bake_all(cache), pathlib.Path(output), cache)
    except BakeError as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main(*sys.argv[1:])
