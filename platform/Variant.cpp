#include "platform/Variant.h"

#include "platform/Conversions.h"

Variant Variant::Null() {
  Variant v;
  v.FGenre = Genre::Null;
  return v;
}

bool VarIsNull(const Variant& AValeur) { return AValeur.GenreValeur() == Variant::Genre::Null; }

Chaine VarToStr(const Variant& AValeur) {
  switch (AValeur.GenreValeur()) {
    case Variant::Genre::Vide:
    case Variant::Genre::Null:
      return Chaine();
    case Variant::Genre::Entier:
      return IntToStr(AValeur.Entier());
    case Variant::Genre::Reel:
      return FloatToStr(AValeur.Reel());
    case Variant::Genre::Booleen:
      return BoolToStr(AValeur.Booleen(), true);
    case Variant::Genre::Texte:
      return AValeur.Texte();
  }
  return Chaine();
}
