#pragma once
// Random codes (logins, passwords, padding texts) drawn from an alphabet
// without look-alike characters: no G, I, L, O, 0, 1, 6 nor their lower-case
// forms. Every character comes from the cryptographic generator, uniformly
// over the alphabet. Any thread.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class TCustomCodage : public TClasseNonInstanciable {
  MK_CLASSE(TCustomCodage);

 public:
  // ANombreCaracteres characters from "ABCDEFHJKMNPQRSTUVWXYZ", followed by
  // "2345789" with AAvecChiffres and "abcdefhjkmnpqrstuvwxyz" with
  // AMelangerMinEtMaj. With ASansRepetition, no character repeats as long as
  // ANombreCaracteres is below the alphabet's length. Raises
  // EExceptionChiffrement when the generator fails.
  static Chaine GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                bool AMelangerMinEtMaj);
  // ANombreCaracteres characters drawn uniformly from AAlphabet, repetitions
  // allowed; empty for an empty alphabet. Raises EExceptionChiffrement when
  // the generator fails.
  static Chaine GetRandomStringDAlphabet(ChaineVue AAlphabet, int32_t ANombreCaracteres);
};
