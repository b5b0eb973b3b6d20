#pragma once
// The two orders that make this program and the main server each save the
// base they hold in memory to a file, so that the two copies can be
// compared (format-ordres-enregistrement-base.md):
// - TOrdreDemanderEnregistrementBaseClientEtServeur, sent by the main
//   server and executed here: it asks the main server (interlocutor 1) for
//   its own copy and writes this side's, both with the suffix "MEMOIRE";
//   with AvecRelecture this side also writes, with the suffix "FICHIER", the
//   copy of a base read back from its own serialised form. Its answer is
//   always an empty result.
// - TCommandeEnregistrerBaseClientEtServeur: the save of one open base to
//   "<base>_<machine>_<suffix>.SAV" in a folder, the machine part being the
//   host name followed, when the program's data client exists, by "_" and
//   its connection's identifier. A folder that cannot be used sends the
//   copy to the folder named by TEMP (the system's temporary folder when
//   TEMP is not set). The copy goes through the atomic writer: one that
//   cannot be written whole leaves an earlier copy of the same name as it
//   was. Each copy is told in the program's journal (the order that asks
//   the copies answers nothing): where it went, or why it could not be
//   written, which is also the order's error result.
//
// The folder is chosen by the main server: the file name built in it never
// leaves it (a suffix or base name holding a path is refused). Main thread
// only.
#include <cstdint>

#include "datacore/OrdreReseau.h"

class TOrdreDemanderEnregistrementBaseClientEtServeur : public TRequeteReseau {
  MK_SERIALIZABLE(TOrdreDemanderEnregistrementBaseClientEtServeur, TRequeteReseau);

 public:
  explicit TOrdreDemanderEnregistrementBaseClientEtServeur(bool ALiberationAuto = false);
  // Ready to send through AInterlocuteur (the main server's side).
  TOrdreDemanderEnregistrementBaseClientEtServeur(IInterlocuteur* AInterlocuteur, const Chaine& ARepertoire,
                                                  bool AAvecRelecture);

  const Chaine& Repertoire() const { return FRepertoire; }
  bool AvecRelecture() const { return FAvecRelecture; }

  // Request: the flag byte, FRepertoire (string), FAvecRelecture (byte).
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The main server's copy asked, this side's written; with AvecRelecture,
  // the read-back copy too, the current base number being the same
  // afterwards. A failure of the read-back passes to the caller once the
  // temporary base is freed.
  void Traiter(IPtr<IResultat>& AResultat) override;

 private:
  void EnregistrerRelecture(IInterlocuteur* AInterlocuteur);

  Chaine FRepertoire;
  bool FAvecRelecture = false;
};

class TCommandeEnregistrerBaseClientEtServeur : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeEnregistrerBaseClientEtServeur, TCommandeReseau);

 public:
  static constexpr char16_t cSuffixeMemoire[] = u"MEMOIRE";
  static constexpr char16_t cSuffixeFichier[] = u"FICHIER";

  explicit TCommandeEnregistrerBaseClientEtServeur(bool ALiberationAuto = false);
  TCommandeEnregistrerBaseClientEtServeur(const Chaine& ARepertoire, int32_t ANumeroBase,
                                          IInterlocuteur* AInterlocuteur, const Chaine& ASuffixe);

  const Chaine& Repertoire() const { return FRepertoire; }
  const Chaine& Suffixe() const { return FSuffixe; }
  int32_t NumeroBase() const { return FNumeroBase; }
  // The file written by the last Traiter; empty before.
  const Chaine& FichierEcrit() const { return FFichierEcrit; }

  // Request: the flag byte, FNumeroBase (integer), FRepertoire, FSuffixe
  // (strings).
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Writes the base of FNumeroBase (operation 13 during the write, so that
  // its identifier is left out). No open base of that number, a suffix or
  // base name that is not a plain name, or a host name the system cannot
  // give raise; a failed write becomes an error result with its message,
  // journalled in category "Base" with the copy's path and the reason; a
  // written copy is journalled there with its path.
  void Traiter(IPtr<IResultat>& AResultat) override;

  // The host name, then "_" and the data client's connection when it exists.
  static Chaine PartieMachine();
  // ARepertoire when it exists or can be created and takes a probe file
  // ("fichierTest_<machine>.txt", deleted again); else the TEMP folder.
  static Chaine RepertoireUtilisable(const Chaine& ARepertoire, const Chaine& AMachine);

 private:
  Chaine FRepertoire;
  Chaine FSuffixe;
  int32_t FNumeroBase = 0;
  Chaine FFichierEcrit;
};

// Declares both orders for reading by name. Called once at start.
void DeclarerOrdresEnregistrementBase();
