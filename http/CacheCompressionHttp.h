#pragma once
// The forms of answer bodies that stay the same bytes for as long as a
// validator of theirs does (a file on disk: its size, times of last write
// and change, identity; a resource of the program: its declared digest):
// the bytes themselves ("identity") and their compressed forms. Keyed by the
// body's key and the coding; a form whose validator no longer matches is
// dropped and made again. The bytes kept are bounded: past
// the bound, the forms used least recently go first. A form is shared with
// whoever took it (an answer on its way), so that dropping it never pulls
// bytes from under a send. Main thread only.
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/FluxOctetsPartages.h"
#include "platform/Texte.h"

class TCacheCompressionHttp {
 public:
  // 32 MiB: the web client's scripts and style sheets, with their
  // compressed forms, take a few MiB.
  static constexpr int64_t cTailleMaxParDefaut = int64_t{32} << 20;

  explicit TCacheCompressionHttp(int64_t ATailleMax = cTailleMaxParDefaut) : FTailleMax(ATailleMax) {}
  TCacheCompressionHttp(const TCacheCompressionHttp&) = delete;
  TCacheCompressionHttp& operator=(const TCacheCompressionHttp&) = delete;

  // The form kept for ACle in AFormat when its validator is AValidateur,
  // else nil (a stale form is dropped).
  TOctetsPartages Chercher(ChaineVue ACle, ChaineVue AFormat, std::string_view AValidateur);
  // Keeps AOctets, replacing what the key had; a form larger than the
  // bound is not kept. The bytes, shared, whether kept or not.
  TOctetsPartages Garder(const Chaine& ACle, const Chaine& AFormat, const std::string& AValidateur,
                         std::vector<uint8_t> AOctets);
  void Vider();

  // The bytes counted (forms, keys and validators) and the forms kept.
  int64_t Taille() const { return FTaille; }
  size_t Nombre() const { return FEntrees.size(); }
  int64_t TailleMax() const { return FTailleMax; }
  // Drops the least used forms until the new bound holds.
  void SetTailleMax(int64_t AOctets);

 private:
  struct TypeEntree {
    // The coding, "\n", then the body's key ("\n" appears in no key of a
    // path).
    Chaine Cle;
    std::string Validateur;
    TOctetsPartages Octets;
    int64_t Taille() const {
      return static_cast<int64_t>(Octets->size() + Validateur.size() + Cle.size() * sizeof(Char));
    }
  };
  using TypeListe = std::list<TypeEntree>;
  // A body's key and coding as they are asked, looked up without being
  // joined into a new text.
  struct TypeCleCherchee {
    ChaineVue Format;
    ChaineVue Cle;
  };
  struct THachageCle {
    using is_transparent = void;
    size_t operator()(ChaineVue ACle) const;
    size_t operator()(const TypeCleCherchee& ACle) const;
  };
  struct TEgaliteCle {
    using is_transparent = void;
    bool operator()(ChaineVue AUne, ChaineVue AAutre) const { return AUne == AAutre; }
    bool operator()(const TypeCleCherchee& AUne, ChaineVue AAutre) const;
    bool operator()(ChaineVue AUne, const TypeCleCherchee& AAutre) const { return (*this)(AAutre, AUne); }
  };

  void Retirer(TypeListe::iterator AEntree);
  void Reduire(int64_t ABorne);

  int64_t FTailleMax;
  int64_t FTaille = 0;
  // Most recently used first.
  TypeListe FEntrees;
  std::unordered_map<Chaine, TypeListe::iterator, THachageCle, TEgaliteCle> FIndex;
};
