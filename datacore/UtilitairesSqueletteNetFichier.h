#pragma once
// The two wire formats by which a base stream travels in part: the
// fingerprint list that a client sends for its copy of the stream, and the
// minimal stream that the sender answers (element by element: keep your
// copy, replace these chunks, take this whole element, leave it out), from
// which the client rebuilds the complete stream and checks its size and
// digest. Both layouts are in datacore/format-fichier-base.md.
// Class operations only; main thread.
#include <cstdint>
#include <vector>

#include "datacore/SqueletteNetFichier.h"

class TUtilitairesSqueletteNetFichier {
 public:
  static constexpr uint32_t cVersionEmpreintes = 1;

  // The fingerprint list of the "PARAMETRES" and DATA elements.
  static void SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette, std::vector<uint8_t>& AOctets);
  // A list of another version, or one that cannot be read, gives an empty
  // array (and a size 0); nothing is raised.
  static void DeserialiserEmpreintes(IFormatter* ASource, uint32_t& ATailleEmpreinte,
                                     TypeTableauEmpreintesElementSquelette& AEmpreintes);
  // Writes into ACible the minimal stream that turns the client's copy
  // (AEmpreintesClient) into the complete stream read by ASource, whose
  // skeleton (built with a splitter) is ASquelette. ATete: the bytes that
  // precede the first element, copied as they are. False when the client's
  // elements do not match the sender's: the complete stream must be sent,
  // and what was written to ACible is of no use.
  static bool FabriquerFluxMinimal(IFormatter* ACible, IFormatter* ASource, const std::vector<uint8_t>& ATete,
                                   const std::vector<Chaine>& ANomsExclus,
                                   const TypeTableauEmpreintesElementSquelette& AEmpreintesClient,
                                   const TSqueletteNetFichier& ASquelette);
  // The complete stream rebuilt from the minimal stream and the client's
  // copy (read by AFormatterClient, whose skeleton is ASqueletteClient). A
  // minimal stream that does not fit the copy, or a result whose size or
  // digest differs from the announced ones, raises EExceptionLectureStream
  // "Problème d'intégrité du flux reconstitué".
  static void ReconstituerFluxComplet(const std::vector<uint8_t>& AFluxMinimal, IFormatter* AFormatterClient,
                                      std::vector<uint8_t>& AFluxComplet, const TSqueletteNetFichier& ASqueletteClient);
};
