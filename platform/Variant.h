#pragma once
// Variant: a value of one of the simple kinds the program hands around without
// a fixed type (XML attribute values, visitor parameters): unassigned, Null,
// integer, real, boolean or text. Null is the explicit "no value" that, for
// example, removes an XML attribute instead of writing one.
#include <cstdint>

#include "platform/Texte.h"

class Variant {
 public:
  enum class Genre : uint8_t { Vide, Null, Entier, Reel, Booleen, Texte };

  Variant() = default;
  Variant(int32_t AValeur) : FGenre(Genre::Entier), FEntier(AValeur) {}
  Variant(int64_t AValeur) : FGenre(Genre::Entier), FEntier(AValeur) {}
  Variant(uint32_t AValeur) : FGenre(Genre::Entier), FEntier(AValeur) {}
  Variant(double AValeur) : FGenre(Genre::Reel), FReel(AValeur) {}
  Variant(bool AValeur) : FGenre(Genre::Booleen), FEntier(AValeur ? 1 : 0) {}
  Variant(const Chaine& AValeur) : FGenre(Genre::Texte), FTexte(AValeur) {}
  Variant(ChaineVue AValeur) : FGenre(Genre::Texte), FTexte(AValeur) {}
  Variant(const char16_t* AValeur) : FGenre(Genre::Texte), FTexte(AValeur) {}

  static Variant Null();

  Genre GenreValeur() const { return FGenre; }
  int64_t Entier() const { return FEntier; }
  double Reel() const { return FReel; }
  bool Booleen() const { return FEntier != 0; }
  const Chaine& Texte() const { return FTexte; }

 private:
  Genre FGenre = Genre::Vide;
  union {
    int64_t FEntier = 0;
    double FReel;
  };
  Chaine FTexte;
};

bool VarIsNull(const Variant& AValeur);
// The text form: empty for unassigned and Null, decimal integers, reals as
// FloatToStr writes them, "True"/"False" for booleans.
Chaine VarToStr(const Variant& AValeur);
