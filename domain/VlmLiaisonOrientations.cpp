#include "domain/VlmLiaisonOrientations.h"

#include "domain/RessourcesCorrections.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/DocumentXml.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"

namespace VlmLiaisonOrientations {

namespace {

// A bound element; its attributes read and written by name.
class TXMLNoeudLie : public TObjetInterfacable {
 public:
  explicit TXMLNoeudLie(TNoeudXml ANoeud) : TObjetInterfacable(true), FNoeud(std::move(ANoeud)) {}

 protected:
  Chaine LireAttribut(const char16_t* ANom) const {
    Chaine valeur;
    if (!FNoeud.LireAttribut(ANom, valeur))
      throw EXMLDocError(Format(LoadResString(rsOrientationsNoeudIntrouvable), {Chaine(ANom)}));
    return valeur;
  }
  void EcrireAttribut(const char16_t* ANom, const Chaine& AValeur) const { FNoeud.EcrireAttribut(ANom, AValeur); }

  TNoeudXml FNoeud;
};

// A bound element whose children named FTagItem are its items, in document
// order, each bound by TItem and seen as IItem.
template <class TItem, class IItem>
class TXMLCollectionLiee : public TXMLNoeudLie {
 public:
  TXMLCollectionLiee(TNoeudXml ANoeud, const char16_t* ATagItem)
      : TXMLNoeudLie(std::move(ANoeud)), FTagItem(ATagItem) {}

 protected:
  int32_t CompterItems() const { return static_cast<int32_t>(Items().size()); }
  IPtr<IItem> Item(int32_t AIndex) const {
    const std::vector<TNoeudXml> items = Items();
    if (AIndex < 0 || AIndex >= static_cast<int32_t>(items.size()))
      throw EListError(Format(LoadResString(rsIndiceListeHorsLimites), {AIndex}));
    return Lier(items[static_cast<size_t>(AIndex)]);
  }
  IPtr<IItem> AjouterItem() const {
    const TNoeudXml element = FNoeud.Document().CreerElement(FTagItem);
    FNoeud.AjouterEnfant(element);
    return Lier(element);
  }
  IPtr<IItem> InsererItem(int32_t AIndex) const {
    const std::vector<TNoeudXml> items = Items();
    const TNoeudXml element = FNoeud.Document().CreerElement(FTagItem);
    if (AIndex >= 0 && AIndex < static_cast<int32_t>(items.size()))
      FNoeud.InsererAvant(element, items[static_cast<size_t>(AIndex)]);
    else
      FNoeud.AjouterEnfant(element);
    return Lier(element);
  }

 private:
  std::vector<TNoeudXml> Items() const {
    std::vector<TNoeudXml> items;
    for (const TNoeudXml& enfant : FNoeud.Enfants())
      if (enfant.EstElement() && enfant.NomNoeud() == FTagItem) items.push_back(enfant);
    return items;
  }
  static IPtr<IItem> Lier(const TNoeudXml& ANoeud) { return IPtr<IItem>(static_cast<IItem*>(new TItem(ANoeud))); }

  const char16_t* FTagItem;
};

constexpr char16_t cLibelle[] = u"Libelle";

class TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION final
    : public TXMLNoeudLie,
      public IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION {
 public:
  explicit TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION(TNoeudXml ANoeud) : TXMLNoeudLie(std::move(ANoeud)) {}
  Chaine GetLibelle() override { return LireAttribut(cLibelle); }
  Chaine GetLibelle2() override { return LireAttribut(u"Libelle2"); }
  Chaine GetLibelle3() override { return LireAttribut(u"Libelle3"); }
  void SetLibelle(const Chaine& AValeur) override { EcrireAttribut(cLibelle, AValeur); }
  void SetLibelle2(const Chaine& AValeur) override { EcrireAttribut(u"Libelle2", AValeur); }
  void SetLibelle3(const Chaine& AValeur) override { EcrireAttribut(u"Libelle3", AValeur); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION,
                              IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE final
    : public TXMLCollectionLiee<TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION,
                                IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION>,
      public IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE {
 public:
  explicit TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE(TNoeudXml ANoeud)
      : TXMLCollectionLiee(std::move(ANoeud), u"OPTION") {}
  Chaine GetLibelle() override { return LireAttribut(cLibelle); }
  void SetLibelle(const Chaine& AValeur) override { EcrireAttribut(cLibelle, AValeur); }
  int32_t Count() override { return CompterItems(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> GetOPTION(int32_t AIndex) override {
    return Item(AIndex);
  }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Add() override { return AjouterItem(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Insert(int32_t AIndex) override {
    return InsererItem(AIndex);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE,
                              IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TXMLORIENTATIONS_NIVEAU_ORIENTATION final
    : public TXMLCollectionLiee<TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE,
                                IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE>,
      public IXMLORIENTATIONS_NIVEAU_ORIENTATION {
 public:
  explicit TXMLORIENTATIONS_NIVEAU_ORIENTATION(TNoeudXml ANoeud)
      : TXMLCollectionLiee(std::move(ANoeud), u"SPECIALITE") {}
  Chaine GetLibelle() override { return LireAttribut(cLibelle); }
  Chaine GetCycle() override { return LireAttribut(u"Cycle"); }
  Chaine GetNature() override { return LireAttribut(u"Nature"); }
  void SetLibelle(const Chaine& AValeur) override { EcrireAttribut(cLibelle, AValeur); }
  void SetCycle(const Chaine& AValeur) override { EcrireAttribut(u"Cycle", AValeur); }
  void SetNature(const Chaine& AValeur) override { EcrireAttribut(u"Nature", AValeur); }
  int32_t Count() override { return CompterItems(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> GetSPECIALITE(int32_t AIndex) override { return Item(AIndex); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Add() override { return AjouterItem(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Insert(int32_t AIndex) override { return InsererItem(AIndex); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TXMLORIENTATIONS_NIVEAU_ORIENTATION, IXMLORIENTATIONS_NIVEAU_ORIENTATION>(this, AIID,
                                                                                                        AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TXMLORIENTATIONS_NIVEAU final
    : public TXMLCollectionLiee<TXMLORIENTATIONS_NIVEAU_ORIENTATION, IXMLORIENTATIONS_NIVEAU_ORIENTATION>,
      public IXMLORIENTATIONS_NIVEAU {
 public:
  explicit TXMLORIENTATIONS_NIVEAU(TNoeudXml ANoeud) : TXMLCollectionLiee(std::move(ANoeud), u"ORIENTATION") {}
  Chaine GetLibelle() override { return LireAttribut(cLibelle); }
  void SetLibelle(const Chaine& AValeur) override { EcrireAttribut(cLibelle, AValeur); }
  int32_t Count() override { return CompterItems(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> GetORIENTATION(int32_t AIndex) override { return Item(AIndex); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Add() override { return AjouterItem(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Insert(int32_t AIndex) override { return InsererItem(AIndex); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TXMLORIENTATIONS_NIVEAU, IXMLORIENTATIONS_NIVEAU>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TXMLORIENTATIONS final : public TXMLCollectionLiee<TXMLORIENTATIONS_NIVEAU, IXMLORIENTATIONS_NIVEAU>,
                               public IXMLORIENTATIONS {
 public:
  explicit TXMLORIENTATIONS(TNoeudXml ANoeud) : TXMLCollectionLiee(std::move(ANoeud), u"NIVEAU") {}
  Chaine GetVERSION() override { return LireAttribut(u"VERSION"); }
  void SetVERSION(const Chaine& AValeur) override { EcrireAttribut(u"VERSION", AValeur); }
  int32_t Count() override { return CompterItems(); }
  IPtr<IXMLORIENTATIONS_NIVEAU> GetNIVEAU(int32_t AIndex) override { return Item(AIndex); }
  IPtr<IXMLORIENTATIONS_NIVEAU> Add() override { return AjouterItem(); }
  IPtr<IXMLORIENTATIONS_NIVEAU> Insert(int32_t AIndex) override { return InsererItem(AIndex); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TXMLORIENTATIONS, IXMLORIENTATIONS>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

IPtr<IXMLORIENTATIONS> Lier(const TDocumentXml& ADocument) {
  const TNoeudXml racine = ADocument.ElementDocument();
  if (!racine || racine.NomNoeud() != u"ORIENTATIONS")
    throw EXMLDocError(Format(LoadResString(rsOrientationsNoeudIntrouvable), {Chaine(u"ORIENTATIONS")}));
  return IPtr<IXMLORIENTATIONS>(static_cast<IXMLORIENTATIONS*>(new TXMLORIENTATIONS(racine)));
}

}  // namespace

IPtr<IXMLORIENTATIONS> LoadORIENTATIONS(const Chaine& ANomFichier) {
  const TDocumentXml document = TDocumentXml::Creer();
  document.ChargerFichier(ANomFichier);
  return Lier(document);
}

IPtr<IXMLORIENTATIONS> LireORIENTATIONS(ChaineVue AXml) {
  const TDocumentXml document = TDocumentXml::Creer();
  document.ChargerXml(AXml);
  return Lier(document);
}

}  // namespace VlmLiaisonOrientations
