#pragma once
// TNetFormatterBaseUtilisateursAncienne: the reader of the users-base files
// of the old generation (any file whose first word is not the current
// signature 0x0155), format-base-utilisateurs-ancienne.md. It gives the
// version 1.0.0.0 and the product kind of the users base, and reads four
// sections, one per step: server profiles, users, groups, assignments, each
// a record version, a count, the table's next free ident, the records and
// an end marker. The old generation is never written.
//
// Layouts that the format does not determine (users of versions 1, 2 and 7,
// server profiles that hold records) are refused with a clear error, as is
// every count that the bytes left cannot hold. Main thread only.
#include <cstdint>

#include "foundation/ListeNetFormatterClass.h"
#include "foundation/NetFormatter.h"

class TBaseXiUtilisateurs;
class TNetBase;

class TNetFormatterBaseUtilisateursAncienne : public TNetFormatter {
  MK_CLASSE(TNetFormatterBaseUtilisateursAncienne);

 public:
  explicit TNetFormatterBaseUtilisateursAncienne(INetFichierBase* ANetFichier);
  explicit TNetFormatterBaseUtilisateursAncienne(IFormatter* AFormatter);

  // 1.0.0.0 and the users base's product kind; 1.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;
  // While a users base is read from a stream, its data version becomes
  // 1.0.0.0 before the sections.
  void LireEntete(IPtr<IResultat>& AErreur) override;
  // While fewer than four sections were read.
  bool EstDonneeSuivante() override;
  // The next section into the base's tables; ANetDonnee: its stored table.
  void LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) override;
  bool EstCommandeSuivante() override { return false; }
  void LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) override;
  // The old generation is never written: EExceptionEcritureFichier.
  void EcrireEntete(IPtr<IResultat>& AErreur) override;
  void EcrireNetDonnee(TObject* ANetDonnee, IPtr<IResultat>& AErreur) override;
  void EcrireCommande(TObject* ACommande, IPtr<IResultat>& AErreur) override;

  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  static TypeProduitMorvaneKelsa GetProduit();

  // Reads the four sections from the current position into ABase (the
  // formatter's own base when nil is given to the constructor).
  void LireSections(TBaseXiUtilisateurs* ABase);
  int32_t NombreSectionsLues() const { return FSections; }

 private:
  TNetBase* NetBase() const;
  void LireSection(TBaseXiUtilisateurs* ABase, int32_t ASection);

  int32_t FSections = 0;
  uint32_t FVersionProfils = 0;
};

// The users base's formatters with the old generation's reader after the
// current one.
class TListeNetFormatterClassBaseUtilisateursClient : public TListeNetFormatterClass {
  MK_CLASSE(TListeNetFormatterClassBaseUtilisateursClient);

 protected:
  void Declarer() override;
};
