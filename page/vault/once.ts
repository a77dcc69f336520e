/**
 * Remembers what `compute` gives for each object, which must never change. The result is held
 * weakly: it goes when the object does, so nothing of a vault outlives its lock here.
 */
export function oncePerObject<Key extends object, Result>(
  compute: (key: Key) => Result,
): (key: Key) => Result {
  const results = new WeakMap<Key, Result>();
  return (key) => {
    let result = results.get(key);
    if (result === undefined) {
      result = compute(key);
      results.set(key, result);
    }
    return result;
  };
}
