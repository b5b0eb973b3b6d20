#include "verification/VerificateurBase.h"

#include "base/BaseXiVlm.h"
#include "datacore/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "foundation/CompteurModificationsBases.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/OptionsLibrairies.h"
#include "verification/EnvironnementVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationUnitaire.h"

MK_DEFINIR_CLASSE(TCustomVerifiable, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TVerificateurBase, TCustomVerifiable, nullptr)
MK_DEFINIR_CLASSE(TVerificateurBaseCP, TVerificateurBase, nullptr)
MK_DEFINIR_CLASSE(TVerificateurBaseTrv, TVerificateurBaseCP, nullptr)
MK_DEFINIR_CLASSE(TVerificateurBaseVlm, TVerificateurBaseTrv, nullptr)

namespace {

// The verifiable's tracing object: it writes the verifiable's attributes.
class TTracableVerifiable : public TCustomTracable {
 public:
  explicit TTracableVerifiable(TCustomVerifiable* AVerifiable)
      : TCustomTracable(AVerifiable->CommeInterface()), FVerifiable(AVerifiable) {}
  Chaine TracerContenu(TCustomTraceur* ATraceur) override {
    return ATraceur->TracerAttribut(u"VerificationActive", BoolToStr(FVerifiable->GetVerificationActive(), true)) +
           ATraceur->TracerAttribut(u"Options ",
                                    TChaineVerification::StrOptionsVerification(FVerifiable->OptionsParDefaut()));
  }
  Chaine Tracer(bool AAvecDetails, TCustomTraceur* ATraceur) override {
    if (!GetTraceActive()) return Chaine();
    return TracerParagrapheClasse(ATraceur, FVerifiable->ClassName(), [&](TCustomTraceur* ATraceurEffectif) {
      return TracerContenu(ATraceurEffectif) + TracerComplement(AAvecDetails, ATraceurEffectif);
    });
  }

 private:
  TCustomVerifiable* FVerifiable;
};

}  // namespace

TCustomVerifiable::TCustomVerifiable(TypeOptionsVerification AOptions, bool ALiberationAuto)
    : TObjetInterfacable(ALiberationAuto), FOptionsParDefaut(AOptions) {}

TCustomVerifiable::~TCustomVerifiable() = default;

bool TCustomVerifiable::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == ITracable::IID) {
    if (!FTracable) FTracable = std::make_unique<TTracableVerifiable>(this);
    // Asked of the tracing object itself: its QueryInterface would come back here.
    return ChercherInterfaces<TCustomTracable, ITracable>(FTracable.get(), AIID, AObj);
  }
  return ChercherInterfaces<TCustomVerifiable, IVerifiable>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TCustomVerifiable::ErreurDetectee(IOptionsVerification*, IErreur*) { SetVerificationActive(false); }

void TCustomVerifiable::Verifier(IOptionsVerification*, IPtr<IErreur>& AErreur) { AErreur.reset(); }

Chaine TCustomVerifiable::Tracer(TCustomTraceur* ATraceur) {
  if (!FTracable) FTracable = std::make_unique<TTracableVerifiable>(this);
  return FTracable->Tracer(false, ATraceur);
}

TVerificateurBase::TVerificateurBase(TBaseXi* ABaseXi, TypeOptionsVerification AOptions,
                                     const TDeclarationsVerification* ADeclarations)
    : TCustomVerifiable(AOptions, false), FBaseXi(ABaseXi), FDeclarations(ADeclarations) {}

TVerificateurBase::~TVerificateurBase() = default;

void TVerificateurBase::CompleterVerificateursTables() {}

void TVerificateurBase::AjouterVerificateurTable(TVerificateurTable* AVerificateur) {
  std::unique_ptr<TVerificateurTable> verificateur(AVerificateur);
  const Chaine clef = verificateur->GetClassXi();
  if (!FVerificateursTables.emplace(clef, std::move(verificateur)).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
}

TVerificateurTable* TVerificateurBase::TrouverVerificateurTable(const Chaine& AClasseTable) const {
  const auto trouve = FVerificateursTables.find(AClasseTable);
  return trouve != FVerificateursTables.end() ? trouve->second.get() : nullptr;
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(TXiClientServeur_* ATable) const {
  TVerificateurTable* verificateur = ATable != nullptr ? TrouverVerificateurTable(ATable->ClassName()) : nullptr;
  if (verificateur == nullptr)
    throw EListError(Format(LoadResString(rsVerifVerificateurTableInexistant),
                            {ATable != nullptr ? ATable->ClassName() : Chaine()}));
  return verificateur;
}

void TVerificateurBase::AjouterVerificateursDeLaCouche(TypeCoucheVerification ACouche) {
  if (FDeclarations == nullptr) return;
  const std::vector<const TDeclarationVerificateur*> declarations = FDeclarations->DeLaCouche(ACouche, false);
  const TTablesDeClasse tables(FBaseXi, declarations.size());
  for (const TDeclarationVerificateur* declaration : declarations) {
    TXiClientServeur_* table = tables.Table(declaration->Table);
    if (table == nullptr) continue;
    AjouterVerificateurTable(new TVerificateurTable(FBaseXi, true, table, declaration->Nom, declaration));
  }
}

void TVerificateurBase::CompleterVerificateursDeLaCouche(TypeCoucheVerification ACouche) {
  if (FDeclarations == nullptr) return;
  const std::vector<const TDeclarationVerificateur*> declarations = FDeclarations->DeLaCouche(ACouche, true);
  const TTablesDeClasse tables(FBaseXi, declarations.size());
  for (const TDeclarationVerificateur* declaration : declarations)
    GetVerificateurTable(tables.Table(declaration->Table))->AjouterVerificateurs(*declaration);
}

void TVerificateurBase::ErreurDetectee(IOptionsVerification*, IErreur*) {
  if (const IPtr<IVerifiable> verifiable = Supports<IVerifiable>(CommeInterface()))
    verifiable->SetVerificationActive(false);
}

void TVerificateurBase::Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  IPtr<IOptionsVerification> options(AOptions);
  if (!options) {
    if (FOptionsParDefaut == 0) return;
    options = CreerOptionsVerification(FOptionsParDefaut);
  }
  const TypeOptionsVerification ensemble = options->GetOptions();
  if (!FVerificationActive && !AvecOption(ensemble, OV_InvocationManuelle)) return;
  const bool automatique = CedeAuTravailEnAttente(ensemble);
  if (automatique && FModificationsVerifiees == CompteurModificationsBases::Valeur()) return;
  bool complete = true;
  std::unique_ptr<TArticlesEnErreur> articlesEnErreur;
  if (!AvecOption(ensemble, OV_AvecCorrection)) articlesEnErreur = std::make_unique<TArticlesEnErreur>();
  const bool arretSurErreur = AvecOption(ensemble, OV_ArretSurErreur);

  IPtr<IErreur> erreurReferences;
  for (int32_t i = 0; i < FBaseXi->NbTables(); ++i) {
    TXiClientServeur_* table = FBaseXi->GetTableParRang(i);
    TVerificateurTable* verificateur = TrouverVerificateurTable(table->ClassName());
    if (verificateur == nullptr) continue;
    IPtr<IErreur> rapport;
    verificateur->VerifierReferencements(options.get(), articlesEnErreur.get(), rapport);
    if (rapport) {
      if (!erreurReferences)
        erreurReferences = IPtr<IErreur>(new TErreur(LoadResString(rsVerifDetectionReferencements)));
      erreurReferences->AjouterResultat(IPtr<IResultat>(rapport));
      if (arretSurErreur) break;
    }
    if (automatique && TEnvironnementVerification::TravailEnAttente()) {
      complete = false;
      break;
    }
  }

  if (erreurReferences && arretSurErreur) {
    AErreur = erreurReferences;
  } else {
    const bool avecCout = GOptionsLibrairies.database.coutVerificateurs;
    const uint32_t debut = avecCout ? TEnvironnementVerification::Millisecondes() : 0;
    IPtr<IErreur> erreurMetiers;
    for (int32_t i = 0; i < FBaseXi->NbTables(); ++i) {
      TXiClientServeur_* table = FBaseXi->GetTableParRang(i);
      TVerificateurTable* verificateur = TrouverVerificateurTable(table->ClassName());
      if (verificateur == nullptr) continue;
      const TDynArray<uint32_t>* numeros = nullptr;
      if (articlesEnErreur) {
        const auto trouve = articlesEnErreur->find(table->ClassName());
        if (trouve != articlesEnErreur->end()) numeros = &trouve->second;
      }
      IPtr<IErreur> rapport;
      verificateur->VerifierSpecifiques(options.get(), numeros, rapport);
      if (verificateur->ACede()) complete = false;
      if (rapport) {
        if (!erreurMetiers)
          erreurMetiers =
              IPtr<IErreur>(new TErreur(LoadResString(rsVerifDetectionMetiers) + verificateur->GetNom() + u")"));
        erreurMetiers->AjouterResultat(IPtr<IResultat>(rapport));
        if (arretSurErreur) break;
      }
      if (automatique && TEnvironnementVerification::TravailEnAttente()) {
        complete = false;
        break;
      }
    }
    if (avecCout) ClasserCouts(TEnvironnementVerification::Millisecondes() - debut);
    if (erreurReferences && erreurMetiers) {
      AErreur = IPtr<IErreur>(new TErreur(LoadResString(rsVerifDetectionProblemes)));
      AErreur->AjouterResultat(IPtr<IResultat>(erreurReferences));
      AErreur->AjouterResultat(IPtr<IResultat>(erreurMetiers));
    } else {
      AErreur = erreurReferences ? erreurReferences : erreurMetiers;
    }
  }
  if (AErreur) {
    ErreurDetectee(options.get(), AErreur.get());
  } else if (complete) {
    // At the end: a check that made or freed a table of its own moved the
    // count, and the next run would go again for nothing.
    FModificationsVerifiees = CompteurModificationsBases::Valeur();
  }
}

void TVerificateurBase::ClasserCouts(uint32_t ADuree) {
  TEnvironnementVerification::Tracer(Format(LoadResString(rsVerifTopDurees), {ADuree}));
  for (int32_t rang = 1; rang <= 10; ++rang) {
    TVerificationArticle* plusCouteux = nullptr;
    uint32_t cout = 0;
    int32_t position = -1;
    TVerificateurTable* deLaTable = nullptr;
    for (int32_t i = 0; i < FBaseXi->NbTables(); ++i) {
      TVerificateurTable* verificateur = TrouverVerificateurTable(FBaseXi->GetTableParRang(i)->ClassName());
      if (verificateur == nullptr) continue;
      TVerificationArticle* avant = plusCouteux;
      verificateur->ChercherCoutMaximum(plusCouteux, cout, position);
      if (plusCouteux != avant) deLaTable = verificateur;
    }
    if (plusCouteux == nullptr || cout == 0) break;
    TEnvironnementVerification::Tracer(
        Format(LoadResString(rsVerifRangDuree), {rang, cout, position + 1, deLaTable->GetClassXi()}));
    plusCouteux->FTickCount = 0;
  }
}

void TVerificateurBaseCP::AjouterVerificateursTables() { AjouterVerificateursDeLaCouche(TypeCoucheVerification::CP); }

void TVerificateurBaseCP::CompleterVerificateursTables() {
  TVerificateurBase::CompleterVerificateursTables();
  CompleterVerificateursDeLaCouche(TypeCoucheVerification::CP);
}

void TVerificateurBaseTrv::AjouterVerificateursTables() {
  TVerificateurBaseCP::AjouterVerificateursTables();
  TranstyperObjet<TBaseXiTrv>(BaseXi());
  AjouterVerificateursDeLaCouche(TypeCoucheVerification::Trv);
}

void TVerificateurBaseTrv::CompleterVerificateursTables() {
  TVerificateurBaseCP::CompleterVerificateursTables();
  CompleterVerificateursDeLaCouche(TypeCoucheVerification::Trv);
}

void TVerificateurBaseVlm::AjouterVerificateursTables() {
  TVerificateurBaseTrv::AjouterVerificateursTables();
  AjouterVerificateursDeLaCouche(TypeCoucheVerification::Vlm);
  TranstyperObjet<TBaseXiVlm>(BaseXi());
}

void TVerificateurBaseVlm::CompleterVerificateursTables() {
  TVerificateurBaseTrv::CompleterVerificateursTables();
  CompleterVerificateursDeLaCouche(TypeCoucheVerification::Vlm);
}
