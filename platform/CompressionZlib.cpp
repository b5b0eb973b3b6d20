#include "platform/CompressionZlib.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

#include "platform/Format.h"
#include "platform/GrandesPages.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(EZLibError, Exception, nullptr)
MK_DEFINIR_CLASSE(EZCompressionError, EZLibError, nullptr)
MK_DEFINIR_CLASSE(EZDecompressionError, EZLibError, nullptr)

namespace {

// inflate's state is freed on every way out, a raised error included.
class TInflateurZlib {
 public:
  // AFenetre: zlib's window bits, negative for raw deflate data.
  explicit TInflateurZlib(int AFenetre) {
    const int code = inflateInit2(&FFlux, AFenetre);
    if (code == Z_MEM_ERROR) throw std::bad_alloc();
    if (code != Z_OK) throw EZDecompressionError(Format(LoadResString(rsZlibFluxCorrompu), {DepuisUtf8(zError(code))}));
  }
  TInflateurZlib(const TInflateurZlib&) = delete;
  TInflateurZlib& operator=(const TInflateurZlib&) = delete;
  ~TInflateurZlib() { inflateEnd(&FFlux); }

  z_stream FFlux{};
};

Chaine TexteErreurZlib(const z_stream& AFlux, int ACode) {
  return DepuisUtf8(AFlux.msg != nullptr ? AFlux.msg : zError(ACode));
}

constexpr size_t cMorceauMaxZlib = std::numeric_limits<uInt>::max();

}  // namespace

std::vector<uint8_t> CompresserZlib(const void* ADonnees, size_t ATaille) {
  if (ATaille > std::numeric_limits<uLong>::max() / 2)
    throw EZCompressionError(Format(LoadResString(rsZlibEchecCompression), {Z_BUF_ERROR}));
  uLongf taille = compressBound(static_cast<uLong>(ATaille));
  std::vector<uint8_t> compresse(taille);
  static const Bytef vide = 0;
  const auto* source = ATaille == 0 ? &vide : static_cast<const Bytef*>(ADonnees);
  const int code = compress2(compresse.data(), &taille, source, static_cast<uLong>(ATaille), Z_DEFAULT_COMPRESSION);
  if (code == Z_MEM_ERROR) throw std::bad_alloc();
  if (code != Z_OK) throw EZCompressionError(Format(LoadResString(rsZlibEchecCompression), {code}));
  compresse.resize(taille);
  return compresse;
}

namespace {

std::vector<uint8_t> Decompresser(int AFenetre, const void* ADonnees, size_t ATaille, size_t ATailleMax) {
  TInflateurZlib inflateur(AFenetre);
  z_stream& flux = inflateur.FFlux;
  const auto* entree = static_cast<const Bytef*>(ADonnees);
  size_t resteEntree = ATaille;
  // One byte beyond the ceiling is room enough to see that the stream goes
  // past it.
  const size_t plafond = ATailleMax == std::numeric_limits<size_t>::max() ? ATailleMax : ATailleMax + 1;
  std::vector<uint8_t> sortie;
  size_t produit = 0;
  for (;;) {
    if (flux.avail_in == 0 && resteEntree > 0) {
      const size_t morceau = std::min(resteEntree, cMorceauMaxZlib);
      flux.next_in = const_cast<Bytef*>(entree);
      flux.avail_in = static_cast<uInt>(morceau);
      entree += morceau;
      resteEntree -= morceau;
    }
    if (produit == sortie.size()) {
      if (sortie.size() >= plafond)
        throw EZDecompressionError(
            Format(LoadResString(rsZlibTailleMaxDepassee), {static_cast<unsigned long long>(ATailleMax)}));
      // Grows geometrically from a guess made on the input, never past the
      // ceiling: announced sizes are not believed.
      const size_t voulu = std::max<size_t>({sortie.size() * 2, ATaille * 4, 16384});
      sortie.resize(std::min(voulu, plafond));
    }
    const size_t place = std::min(sortie.size() - produit, cMorceauMaxZlib);
    flux.next_out = sortie.data() + produit;
    flux.avail_out = static_cast<uInt>(place);
    const int code = inflate(&flux, Z_NO_FLUSH);
    produit += place - flux.avail_out;
    if (code == Z_STREAM_END) {
      if (flux.avail_in != 0 || resteEntree != 0)
        throw EZDecompressionError(LoadResString(rsZlibDonneesApresFlux));
      if (produit > ATailleMax)
        throw EZDecompressionError(
            Format(LoadResString(rsZlibTailleMaxDepassee), {static_cast<unsigned long long>(ATailleMax)}));
      sortie.resize(produit);
      return sortie;
    }
    if (code == Z_MEM_ERROR) throw std::bad_alloc();
    if (code == Z_BUF_ERROR || code == Z_OK) {
      // No progress while output room remains: the input is used up.
      if (code == Z_BUF_ERROR && flux.avail_out != 0 && flux.avail_in == 0 && resteEntree == 0)
        throw EZDecompressionError(LoadResString(rsZlibFluxTronque));
      if (code == Z_OK && flux.avail_in == 0 && resteEntree == 0 && flux.avail_out != 0)
        throw EZDecompressionError(LoadResString(rsZlibFluxTronque));
      continue;
    }
    throw EZDecompressionError(Format(LoadResString(rsZlibFluxCorrompu), {TexteErreurZlib(flux, code)}));
  }
}

// Room for ATaille bytes of output, zero-filled: a large one (a whole base)
// in huge pages where the system gives them.
void PreparerSortie(std::vector<uint8_t>& ASortie, size_t ATaille) {
  if (ASortie.capacity() < ATaille) {
    ASortie = std::vector<uint8_t>();
    ASortie.reserve(ATaille);
    ConseillerGrandesPages(ASortie.data(), ATaille);
  }
  ASortie.resize(ATaille);
}

using TDecompressionEntiere = libdeflate_result (*)(libdeflate_decompressor*, const void*, size_t, void*, size_t,
                                                     size_t*, size_t*);

// A whole stream inflated in one call, by libdeflate, a good deal faster
// than zlib's inflate for a whole base: the output grows geometrically
// from a guess made on the input, never past the ceiling, and each size too
// small inflates again from the start. Anything but a stream filling the
// input exactly and fitting under the ceiling gives no answer here: zlib
// then inflates it again, for the same data or the same error.
bool DecompresserEntier(TDecompressionEntiere ADecompression, const void* ADonnees, size_t ATaille, size_t ATailleMax,
                        std::vector<uint8_t>& ASortie) {
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompresseur(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompresseur) return false;
  const size_t plafond = ATailleMax == std::numeric_limits<size_t>::max() ? ATailleMax : ATailleMax + 1;
  static const uint8_t vide = 0;
  const void* entree = ATaille == 0 ? &vide : ADonnees;
  const size_t estimee = ATaille > std::numeric_limits<size_t>::max() / 4 ? plafond : std::max<size_t>(ATaille * 4, 16384);
  size_t taille = std::min(estimee, plafond);
  for (;;) {
    PreparerSortie(ASortie, taille);
    size_t lus = 0, produit = 0;
    const libdeflate_result resultat =
        ADecompression(decompresseur.get(), entree, ATaille, ASortie.data(), ASortie.size(), &lus, &produit);
    if (resultat == LIBDEFLATE_SUCCESS) {
      if (lus != ATaille || produit > ATailleMax) return false;
      ASortie.resize(produit);
      return true;
    }
    if (resultat != LIBDEFLATE_INSUFFICIENT_SPACE || taille >= plafond) return false;
    taille = taille > plafond / 2 ? plafond : taille * 2;
  }
}

}  // namespace

std::vector<uint8_t> DecompresserZlib(const void* ADonnees, size_t ATaille, size_t ATailleMax) {
  std::vector<uint8_t> sortie;
  if (DecompresserEntier(libdeflate_zlib_decompress_ex, ADonnees, ATaille, ATailleMax, sortie)) return sortie;
  return Decompresser(MAX_WBITS, ADonnees, ATaille, ATailleMax);
}

std::vector<uint8_t> DecompresserDeflateBrut(const void* ADonnees, size_t ATaille, size_t ATailleMax) {
  std::vector<uint8_t> sortie;
  if (DecompresserEntier(libdeflate_deflate_decompress_ex, ADonnees, ATaille, ATailleMax, sortie)) return sortie;
  return Decompresser(-MAX_WBITS, ADonnees, ATaille, ATailleMax);
}

namespace {

// deflate's state is freed on every way out.
class TDeflateurBrut {
 public:
  TDeflateurBrut() {
    const int code = deflateInit2(&FFlux, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    if (code == Z_MEM_ERROR) throw std::bad_alloc();
    if (code != Z_OK) throw EZCompressionError(Format(LoadResString(rsZlibEchecCompression), {code}));
  }
  TDeflateurBrut(const TDeflateurBrut&) = delete;
  TDeflateurBrut& operator=(const TDeflateurBrut&) = delete;
  ~TDeflateurBrut() { deflateEnd(&FFlux); }

  z_stream FFlux{};
};

}  // namespace

std::vector<uint8_t> CompresserDeflateBrut(const void* ADonnees, size_t ATaille) {
  if (ATaille > cMorceauMaxZlib / 2) throw EZCompressionError(Format(LoadResString(rsZlibEchecCompression), {Z_BUF_ERROR}));
  TDeflateurBrut deflateur;
  z_stream& flux = deflateur.FFlux;
  static const Bytef vide = 0;
  flux.next_in = const_cast<Bytef*>(ATaille == 0 ? &vide : static_cast<const Bytef*>(ADonnees));
  flux.avail_in = static_cast<uInt>(ATaille);
  // Room for the worst case from the start; the 256-byte steps are only a
  // safety net.
  std::vector<uint8_t> sortie((ATaille + ATaille / 10 + 267) / 256 * 256);
  size_t produit = 0;
  for (;;) {
    if (produit == sortie.size()) sortie.resize(sortie.size() + 256);
    flux.next_out = sortie.data() + produit;
    flux.avail_out = static_cast<uInt>(sortie.size() - produit);
    const uInt avant = flux.avail_out;
    const int code = deflate(&flux, Z_FINISH);
    produit += avant - flux.avail_out;
    if (code == Z_STREAM_END) break;
    if (code == Z_MEM_ERROR) throw std::bad_alloc();
    if (code != Z_OK && code != Z_BUF_ERROR) throw EZCompressionError(Format(LoadResString(rsZlibEchecCompression), {code}));
  }
  sortie.resize(produit);
  return sortie;
}
