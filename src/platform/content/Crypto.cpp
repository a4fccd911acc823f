/*
 * Wraps OpenSSL for SHA-256 hashes and Ed25519 signatures, with hexadecimal text at the interface
 * and raw bytes inside. A hash is a construction, a run of `add` calls and one `finish`; `ofFile`
 * does all three for a file. `PrivateKey` produces the key text and the signatures that
 * `PublicKey` takes. Library failures become exceptions through `require`, except in `verifies`,
 * where they simply mean false.
 */
#include "platform/content/Crypto.h"

#include "base/Owned.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <array>
#include <vector>

namespace tovrelin {
namespace {

using Context = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;
using Buffer = Owned<BIO, BIO_free>;
using KeyBytes = std::array<unsigned char, 32>;
using SignatureBytes = std::array<unsigned char, 64>;

void require(bool succeeded, std::string_view action) {
    if (!succeeded) {
        throw Error(fmt::format("the cryptography library could not {}", action));
    }
}

std::string toHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// Returns whether `text` fills `bytes` exactly.
bool fromHex(std::string_view text, std::span<unsigned char> bytes) {
    std::size_t count = 0;
    // A 32-byte key needs exactly 64 digits. The library reads a C string, so a zero byte within
    // `text` would end it early; comparing `count` catches that.
    return text.size() == 2 * bytes.size() &&
           OPENSSL_hexstr2buf_ex(bytes.data(), bytes.size(), &count, std::string(text).c_str(), '\0') == 1 &&
           count == bytes.size();
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

// Copies of a Sha256 share this context, so bytes added to one are added to the other as well.
Sha256::Sha256() : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    require(_context && EVP_DigestInit_ex(_context.get(), EVP_sha256(), nullptr) == 1, "start a hash");
}

void Sha256::add(std::string_view bytes) {
    require(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()) == 1, "hash");
}

// The context accepts no more bytes after this, so it is called once, after the last `add`.
std::string Sha256::finish() {
    std::array<unsigned char, 32> digest{};
    require(EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr) == 1, "finish a hash");
    return toHex(digest);
}

std::string Sha256::ofFile(const File& file, const std::stop_token& stop) {
    Sha256 hash;
    std::vector<char> buffer(std::size_t{256} << 10);
    // `stop` is looked at before each piece of at most 256 KiB. An empty file gives the hash of no
    // bytes, while a stopped run throws, so a partial hash never gets out.
    for (std::int64_t offset = 0; !stop.stop_requested();) {
        const std::string_view piece = file.readAt(offset, buffer);
        if (piece.empty()) {
            return hash.finish();
        }
        hash.add(piece);
        offset += std::ssize(piece);
    }
    throw Error("the check of " + file.name() + " was given up");
}

PublicKey::PublicKey(std::string_view text) {
    KeyBytes bytes{};
    if (!fromHex(text, bytes)) {
        throw FormatError("a public key is 64 hexadecimal digits");
    }
    // The deleter is passed along because the key type is incomplete here and a plain `delete`
    // could not free it.
    _key.reset(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size()),
               EVP_PKEY_free);
    require(_key != nullptr, "read a public key");
}

bool PublicKey::verifies(std::string_view message, std::string_view signature) const {
    SignatureBytes bytes{};
    const Context context(EVP_MD_CTX_new());
    // Ed25519 takes the whole message in one call and names no separate digest, hence the null
    // arguments. Comparing with 1 matters, as the library may also report an error with a negative
    // number.
    return fromHex(signature, bytes) && context &&
           EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, _key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytes.data(), bytes.size(), bytesOf(message), message.size()) == 1;
}

PrivateKey::PrivateKey(EVP_PKEY* key) : _key(key, EVP_PKEY_free) {}

PrivateKey PrivateKey::generate() {
    PrivateKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    require(key._key != nullptr, "generate a key");
    return key;
}

PrivateKey PrivateKey::load(const std::filesystem::path& path) {
    const std::string pem = readFile(path);
    // The buffer only refers to the bytes of `pem`, which must therefore outlive it.
    const Buffer buffer(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    PrivateKey key(PEM_read_bio_PrivateKey(buffer.get(), nullptr, nullptr, nullptr));
    // PEM can hold other kinds of key, such as RSA, so a successful parse is not enough.
    if (!key._key || EVP_PKEY_get_id(key._key.get()) != EVP_PKEY_ED25519) {
        throw FormatError(path.string() + " is not an Ed25519 private key");
    }
    return key;
}

void PrivateKey::save(const std::filesystem::path& path) const {
    File file = File::createPrivate(path);
    // `BIO_NOCLOSE` leaves the descriptor to `file`, which still needs it for the sync below.
    const Buffer output(BIO_new_fd(file.descriptor(), BIO_NOCLOSE));
    require(output && PEM_write_bio_PrivateKey(output.get(), _key.get(), nullptr, nullptr, 0, nullptr,
                                               nullptr) == 1,
            "write " + file.name());
    file.sync();
}

std::string PrivateKey::publicKeyText() const {
    KeyBytes bytes{};
    std::size_t size = bytes.size();
    require(EVP_PKEY_get_raw_public_key(_key.get(), bytes.data(), &size) == 1, "derive the public key");
    return toHex(bytes);
}

std::string PrivateKey::sign(std::string_view message) const {
    SignatureBytes signature{};
    // On entry this is the room in the buffer, and the library replaces it with the length
    // written.
    std::size_t size = signature.size();
    const Context context(EVP_MD_CTX_new());
    require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, _key.get()) == 1 &&
                EVP_DigestSign(context.get(), signature.data(), &size, bytesOf(message), message.size()) == 1,
            "sign");
    return toHex(signature);
}

} // namespace tovrelin
