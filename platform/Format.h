#pragma once
// Format: the runtime's formatting of texts with arguments, as in
//   Format(u"%0:s a %d ans", {u"Paul", 12})
// Specifiers: %[index:][-][width][.precision]type with types d u x s f e g n m p
// and %% ; x prints upper-case hexadecimal; `*` takes the width or precision
// from the arguments; after "%1:s" the next unindexed specifier takes argument 2.
// d u x take integers (u and x show a negative int in 32 bits, a negative
// 64-bit value in 64 bits), s takes texts and characters, e f g n m take
// reals, p pointers; booleans match no specifier. Numbers use the program's own French format settings
// (decimal comma), never the process locale. A specifier that does not match
// its argument, or an index out of range, raises EConvertError with the
// runtime's message "Format '%s' incorrect ou incompatible avec l'argument".
// So does a width, a precision or an index above 4096 (written or given by
// `*`): pictures come from language modules too, and none of the program's
// asks for more.
#include <cstdint>
#include <initializer_list>

#include "platform/Texte.h"

// One argument of Format.
class TVarRec {
 public:
  enum class Genre : uint8_t { Entier, EntierNonSigne, Reel, Texte, Caractere, Booleen, Pointeur };
  TVarRec(int AValeur) : FGenre(Genre::Entier), FEntier(AValeur) {}
  TVarRec(long AValeur) : FGenre(Genre::Entier), FEntier(AValeur) {}
  TVarRec(long long AValeur) : FGenre(Genre::Entier), FEntier(AValeur) {}
  TVarRec(unsigned AValeur) : FGenre(Genre::EntierNonSigne), FNonSigne(AValeur) {}
  TVarRec(unsigned long AValeur) : FGenre(Genre::EntierNonSigne), FNonSigne(AValeur) {}
  TVarRec(unsigned long long AValeur) : FGenre(Genre::EntierNonSigne), FNonSigne(AValeur) {}
  TVarRec(double AValeur) : FGenre(Genre::Reel), FReel(AValeur) {}
  // A single character: printed by %s (u'a' is not the number 97).
  TVarRec(char16_t AValeur) : FGenre(Genre::Caractere), FEntier(AValeur), FCaractere(AValeur) {}
  TVarRec(bool AValeur) : FGenre(Genre::Booleen), FEntier(AValeur ? 1 : 0) {}
  TVarRec(const Chaine& AValeur) : FGenre(Genre::Texte), FTexte(AValeur) {}
  TVarRec(ChaineVue AValeur) : FGenre(Genre::Texte), FTexte(AValeur) {}
  TVarRec(const char16_t* AValeur) : FGenre(Genre::Texte), FTexte(AValeur) {}
  TVarRec(const void* AValeur) : FGenre(Genre::Pointeur), FPointeur(AValeur) {}

  Genre GenreValeur() const { return FGenre; }
  int64_t Entier() const { return FEntier; }
  uint64_t NonSigne() const { return FNonSigne; }
  double Reel() const { return FReel; }
  // The text of a Texte or Caractere argument.
  ChaineVue Texte() const { return FGenre == Genre::Caractere ? ChaineVue(&FCaractere, 1) : FTexte; }
  const void* Pointeur() const { return FPointeur; }
  char16_t Caractere() const { return FCaractere; }

 private:
  Genre FGenre;
  union {
    int64_t FEntier;
    uint64_t FNonSigne;
    double FReel;
    const void* FPointeur;
  };
  char16_t FCaractere = 0;
  ChaineVue FTexte;
};

Chaine Format(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments);
