#pragma once

#include "base/File.h"

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

struct evp_md_ctx_st;
struct evp_pkey_st;

namespace tovrelin {

// Hashes, public keys and signatures are all written in lower-case hexadecimal.

class Sha256 {
public:
    Sha256();

    void add(std::string_view bytes);
    std::string finish();

    /// Throws if `stop` is set on the way.
    static std::string ofFile(const File& file, const std::stop_token& stop = {});

private:
    std::shared_ptr<evp_md_ctx_st> _context;
};

/// An Ed25519 public key.
class PublicKey {
public:
    /// Throws a FormatError unless `text` is 64 hexadecimal digits.
    explicit PublicKey(std::string_view text);

    bool verifies(std::string_view message, std::string_view signature) const;

private:
    std::shared_ptr<evp_pkey_st> _key;
};

/// An Ed25519 private key, stored as PEM.
class PrivateKey {
public:
    static PrivateKey generate();
    static PrivateKey load(const std::filesystem::path& path);

    /// Writes a file that only its owner can read, and never overwrites one.
    void save(const std::filesystem::path& path) const;

    std::string publicKeyText() const;
    std::string sign(std::string_view message) const;

private:
    explicit PrivateKey(evp_pkey_st* key);

    std::shared_ptr<evp_pkey_st> _key;
};

} // namespace tovrelin
