#pragma once
// Change commands: the orders that carry one change of one persistent datum
// of a base (a stored table, the parameter block), as base files keep them
// in their command sections and as the main server sends them to its
// clients. Executing one applies it to its target
// (TCustomNetDonnee::AppliquerModification); the kinds of change (articles
// "MA", parameters "MP") derive from TCommandeModification with their own
// fields.
//
// Every form writes the target's name before the command's own fields; the
// request form (what travels) puts the order's part first (the
// reply-awaited byte), the complete form the order's parameters, and the
// command-file forms nothing. Byte forms:
// datacore/format-commandes-modification.md.
//
// Owned by whoever read or built them. Main thread only.
#include "datacore/OrdreReseau.h"

class TCustomNetDonnee;

// By which a receiver recognises the commands that change a base (the
// single ones and their batches).
class ICommandeModification : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{336FE81A-293D-4575-87DD-30A9637269DE}"_guid;

 protected:
  ~ICommandeModification() = default;
};

// The base of what a server notifies its clients of.
class TNotificationReseau : public TCommandeReseau {
  MK_SERIALIZABLE(TNotificationReseau, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;
};

class TCommandeModification : public TNotificationReseau,
                              public ICommandeModification,
                              public IFSFichierCommandes,
                              public IFSFichierCommandesPlusFormat,
                              public IFSFichierCommandesAvantArticleNetXiSerialise {
  MK_SERIALIZABLE(TCommandeModification, TNotificationReseau);

 public:
  explicit TCommandeModification(bool ALiberationAuto = false);
  // The target is not owned; a base outlives the commands on its data.
  TCommandeModification(TCustomNetDonnee* ANetDonnee, bool ALiberationAuto = false);

  TCustomNetDonnee* GetNetDonnee() const { return FNetDonnee; }
  void SetNetDonnee(TCustomNetDonnee* ANetDonnee) { FNetDonnee = ANetDonnee; }

  // The target's AppliquerModification with this command: its error, if
  // any, is the result. A command without target changes nothing.
  void Traiter(IPtr<IResultat>& AResultat) override;

  // The order's part, the target's name, the command's fields.
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The order's parameters, the target's name, the command's fields.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The command-file forms: the target's name and the command's fields; the
  // two older ones, read only, skip their own bytes before the name.
  void Serialiser(IFormatter* AFormatter, const TFSFichierCommandes* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSFichierCommandes* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSFichierCommandesPlusFormat* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSFichierCommandesAvantArticleNetXiSerialise* AFormat) override;
  using TOrdreReseau::Deserialiser;
  using TOrdreReseau::Serialiser;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // The command's own fields, after the target's name; nothing here.
  virtual void EcrireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  virtual void LireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  // The same in the two older command-file forms; LireDonneesCommande here.
  virtual void LireDonneesAncienFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);

  TCustomNetDonnee* FNetDonnee = nullptr;
};
