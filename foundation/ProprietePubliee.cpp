#include "foundation/ProprietePubliee.h"

#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TProprietePubliee, TObjetInterfacable, []() -> TObject* { return new TProprietePubliee(); })
MK_DEFINIR_CLASSE(TListeProprietesPubliees, TObject, nullptr)

// ------------------------------------------------------ TProprietePubliee

TProprietePubliee::TProprietePubliee() : TObjetInterfacable(false), FClasse(TObject::StaticClass()) {}

TProprietePubliee::~TProprietePubliee() { delete FTracable; }

bool TProprietePubliee::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TProprietePubliee, ITracable>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TProprietePubliee::Create(TClass AClasseParente, bool AStockee, TClass AClasse, TTypeKind AType,
                               const Chaine& ANomDuType, const Chaine& ALibelle) {
  FClasseParente = AClasseParente;
  FStockee = AStockee;
  FClasse = AClasse != nullptr ? AClasse : TObject::StaticClass();
  FType = AType;
  FNomDuType = ANomDuType;
  FLibelle = ALibelle;
}

void TProprietePubliee::CreateDepuisInfo(TClass AClasseParente, const TInfoProprietePubliee& AInfo) {
  const TTypeInfo* type = AInfo.Type;
  TClass classe = nullptr;
  if (type != nullptr && type->Kind == tkClass && type->Classe != nullptr) classe = type->Classe();
  Create(AClasseParente, AInfo.Stockee, classe, type != nullptr ? type->Kind : tkUnknown,
         type != nullptr ? UpperCase(type->Nom) : Chaine(), AInfo.Nom);
}

Chaine TProprietePubliee::TracerAttributs(TCustomTraceur* ATraceur) {
  Chaine resultat = ATraceur->TracerAttribut(u"Libelle", FLibelle);
  resultat += ATraceur->TracerAttribut(u"NomDuType", FNomDuType);
  resultat += ATraceur->TracerAttribut(u"Type", NomTypeKind(FType));
  if (FType == tkClass) resultat += ATraceur->TracerAttribut(u"Classe", FClasse->Nom);
  return resultat;
}

Chaine TProprietePubliee::TracerContenu(bool, TCustomTraceur*) { return Chaine(); }

Chaine TProprietePubliee::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return Chaine();
  return TracerParagrapheClasse(ATraceur, ClassName(), [&](TCustomTraceur* ATraceurUtilise) {
    Chaine contenu = TracerAttributs(ATraceurUtilise);
    return contenu + TracerContenu(AComplet, ATraceurUtilise);
  });
}

Chaine TProprietePubliee::ToString() { return GetTraceActive() ? Tracer(false, nullptr) : Chaine(); }

Chaine TProprietePubliee::ToString(TProprietePubliee* AEntree) {
  return AEntree == nullptr ? Chaine(u"NULL") : AEntree->ToString();
}

TCustomTracable* TProprietePubliee::Tracable() const {
  if (FTracable == nullptr)
    FTracable = new TCustomTracable(const_cast<TProprietePubliee*>(this)->CommeInterface());
  return FTracable;
}

bool TProprietePubliee::GetTraceActive() const { return Tracable()->GetTraceActive(); }

void TProprietePubliee::SetTraceActive(bool AValeur) { Tracable()->SetTraceActive(AValeur); }

Chaine TProprietePubliee::TracerContenu(TCustomTraceur* ATraceur) {
  return TracerAttributs(ATraceur != nullptr ? ATraceur : TraceurParDefaut());
}

Chaine TProprietePubliee::TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) {
  return TracerContenu(AAvecDetails, ATraceur);
}

Chaine TProprietePubliee::Description() { return ToString(); }

// ----------------------------------------------- TListeProprietesPubliees

TListeProprietesPubliees::TListeProprietesPubliees(TClass AClasseParente, TypeClasseProprietePubliee AClasseElements)
    : FClasseParente(AClasseParente), FClasseElements(AClasseElements) {
  if (AClasseParente == nullptr) return;
  int32_t position = 0;
  for (const TInfoProprietePubliee* info : InfosProprietesPubliees(AClasseParente)) {
    if (info->Numero != TInfoProprietePubliee::kSansNumero)
      while (position < info->Numero) {
        AjouterProprieteVide();
        ++position;
      }
    std::unique_ptr<TProprietePubliee> entree(NouvelleEntree());
    entree->CreateDepuisInfo(AClasseParente, *info);
    FElements.push_back(std::move(entree));
    ++position;
  }
}

TProprietePubliee* TListeProprietesPubliees::NouvelleEntree() const {
  return FClasseElements != nullptr ? FClasseElements() : new TProprietePubliee();
}

int32_t TListeProprietesPubliees::AjouterProprieteVide() {
  FElements.emplace_back(NouvelleEntree());
  return Count() - 1;
}
