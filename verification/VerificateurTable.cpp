#include "verification/VerificateurTable.h"

#include <memory>
#include <set>
#include <vector>

#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/OptionsLibrairies.h"
#include "verification/CorrecteurArticle.h"
#include "verification/DeclarationsVerification.h"
#include "verification/EnvironnementVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RapportVerificationTable.h"
#include "verification/RessourcesVerification.h"
#include "verification/VerificationUnitaire.h"

namespace {

// A verification nobody asked for gives way to pending work every 150
// articles.
constexpr uint32_t cArticlesEntreSondes = 150;

// The walk of the article checks over a table: opened for every check at
// its start and after each corrected article, closed when it is left, an
// exception included.
class TPasseArticles {
 public:
  explicit TPasseArticles(const std::vector<std::unique_ptr<TVerificationArticle>>& AVerifications)
      : FVerifications(AVerifications) {
    Ouvrir();
  }
  ~TPasseArticles() {
    for (const auto& verification : FVerifications) verification->FinPasse();
  }
  TPasseArticles(const TPasseArticles&) = delete;
  TPasseArticles& operator=(const TPasseArticles&) = delete;

  void Ouvrir() {
    for (const auto& verification : FVerifications) verification->DebutPasse();
  }

 private:
  const std::vector<std::unique_ptr<TVerificationArticle>>& FVerifications;
};


IPtr<ICorrecteurArticle> CreerCorrecteur(const TDeclarationCorrecteur& ADeclaration, TBaseXi* ABaseXi) {
  switch (ADeclaration.Action) {
    case TypeActionCorrecteur::Suppression:
      return IPtr<ICorrecteurArticle>(new TCorrecteurSuppression(ADeclaration.Champ));
    case TypeActionCorrecteur::Zero:
      return IPtr<ICorrecteurArticle>(new TCorrecteurModification(ADeclaration.Champ, 0));
    case TypeActionCorrecteur::Valeur: {
      uint32_t valeur = ADeclaration.Valeur;
      if (!ADeclaration.Source.empty()) {
        const TRegistreVerification::TSourceValeur* source = TRegistreVerification::SourceValeur(ADeclaration.Source);
        if (source == nullptr)
          throw EExceptionDeclarationVerification(
              Format(LoadResString(rsVerifDeclLigne),
                     {ADeclaration.Ligne, Format(LoadResString(rsVerifDeclSourceInconnue), {ADeclaration.Source})}));
        valeur = (*source)(ABaseXi, ADeclaration.Argument);
      }
      return IPtr<ICorrecteurArticle>(new TCorrecteurModification(ADeclaration.Champ, valeur));
    }
    case TypeActionCorrecteur::Propre:
      break;
  }
  const TRegistreVerification::TFabriqueCorrecteur* fabrique = TRegistreVerification::Correcteur(ADeclaration.Classe);
  if (fabrique == nullptr)
    throw EExceptionDeclarationVerification(
        Format(LoadResString(rsVerifDeclLigne),
               {ADeclaration.Ligne, Format(LoadResString(rsVerifDeclClasseInconnue), {ADeclaration.Classe})}));
  return (*fabrique)(ADeclaration.Champ);
}

TVerificationUnitaire* CreerVerification(const TDeclarationVerification& ADeclaration) {
  const TRegistreVerification::TFabriqueVerification* fabrique =
      ADeclaration.Forme.empty() ? TRegistreVerification::Verification(ADeclaration.Classe)
                                 : TRegistreVerification::Forme(ADeclaration.Forme);
  if (fabrique == nullptr)
    throw EExceptionDeclarationVerification(Format(
        LoadResString(rsVerifDeclLigne),
        {ADeclaration.Ligne, Format(LoadResString(rsVerifDeclClasseInconnue),
                                    {ADeclaration.Forme.empty() ? ADeclaration.Classe : ADeclaration.Forme})}));
  return (*fabrique)(ADeclaration);
}

}  // namespace

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, bool AInitialiser, TXiClientServeur_* AXiObj,
                                       const Chaine& ANom, const TDeclarationVerificateur* ADeclaration)
    : FBaseXi(ABaseXi), FXiObj(AXiObj), FNom(ANom), FDeclaration(ADeclaration) {
  if (AInitialiser) Initialiser();
}

TVerificateurTable::~TVerificateurTable() = default;

void TVerificateurTable::Initialiser() {
  FCorrecteursArticles.clear();
  FVerificateursArticles.clear();
  FVerificateursTable.clear();
  if (FDeclaration != nullptr) AjouterVerificateurs(*FDeclaration);
}

void TVerificateurTable::AjouterVerificateurs(const TDeclarationVerificateur& ADeclaration) {
  for (const TDeclarationCorrecteur& correcteur : ADeclaration.Correcteurs)
    DeclarerCorrecteurReference(CreerCorrecteur(correcteur, FBaseXi));
  for (const TDeclarationVerification& verification : ADeclaration.Verifications)
    AjouterVerificationUnitaire(CreerVerification(verification));
}

Chaine TVerificateurTable::GetClassXi() const { return FXiObj->ClassName(); }

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerificationArticle) {
  FVerificateursArticles.emplace_back(AVerificationArticle);
  AVerificationArticle->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::AjouterVerificationTable(TVerificationTable* AVerificationTable) {
  FVerificateursTable.emplace_back(AVerificationTable);
  AVerificationTable->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::AjouterVerificationUnitaire(TVerificationUnitaire* AVerificationUnitaire) {
  if (auto* article = dynamic_cast<TVerificationArticle*>(AVerificationUnitaire))
    AjouterVerificationArticle(article);
  else if (auto* table = dynamic_cast<TVerificationTable*>(AVerificationUnitaire))
    AjouterVerificationTable(table);
  else
    delete AVerificationUnitaire;
}

void TVerificateurTable::DeclarerCorrecteurReference(const IPtr<ICorrecteurArticle>& ACorrecteur) {
  if (!ACorrecteur || !ACorrecteur->Init(FBaseXi, FXiObj)) return;
  if (!FCorrecteursArticles.emplace(ACorrecteur->GetChamp(), ACorrecteur).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
}

ICorrecteurArticle* TVerificateurTable::Correcteur(const TInfoChamp* AChamp) const {
  const auto trouve = FCorrecteursArticles.find(AChamp);
  return trouve != FCorrecteursArticles.end() ? trouve->second.get() : nullptr;
}

void TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (AOptions == nullptr) return;
  const TypeOptionsVerification options = AOptions->GetOptions();
  TRapportTable rapport(FXiObj);
  std::set<uint32_t> enErreur;
  TDynArray<uint32_t> numeros;
  FXiObj->GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    const uint32_t numero = numeros[i];
    const TArticleXi_* article = FXiObj->GetArticle(numero, 0);
    if (article == nullptr) continue;
    std::vector<TReferencement*> invalides;
    FXiObj->ReferencesInvalides(FXiObj->RecordArticle(article), invalides);
    if (invalides.empty()) continue;
    if (AArticlesEnErreur != nullptr) enErreur.insert(numero);
    if (rapport.Texte().empty()) {
      const Chaine separateur = LoadResString(rsVerifSeparateur);
      rapport.Entete();
      rapport.AjouterLigne(separateur);
      rapport.AjouterLigne(LoadResString(rsVerifTable) + GetClassXi());
      rapport.AjouterLigne(separateur);
    }
    rapport.Article(numero);
    Chaine ligne = Format(LoadResString(rsVerifArticleNumero), {numero});
    for (size_t r = 0; r < invalides.size(); ++r) ligne += (r == 0 ? u" " : u", ") + invalides[r]->ToString();
    rapport.AjouterLigne(ligne);
    if (AvecOption(options, OV_ArretSurErreur)) {
      AOptions->SetArret(true);
      break;
    }
    if (!AvecOption(options, OV_AvecCorrection)) continue;
    for (TReferencement* reference : invalides) {
      ICorrecteurArticle* correcteur = Correcteur(reference->Champ());
      if (correcteur == nullptr) continue;
      try {
        IPtr<IErreur> compte;
        correcteur->Corriger(numero, compte);
        rapport.AjouterLigne(Format(LoadResString(rsVerifCompteCorrection),
                                    {reference->ToString(), compte ? compte->GetMessage() : Chaine()}));
      } catch (const Exception& e) {
        // A corrector that fails is reported and the verification goes on.
        rapport.AjouterLigne(
            Format(LoadResString(rsVerifExceptionSurCorrection), {reference->ToString(), e.Message()}));
      }
      if (!FXiObj->ArticleExiste(numero)) break;
    }
  }
  if (AArticlesEnErreur != nullptr && !enErreur.empty()) {
    const std::vector<uint32_t> croissants(enErreur.begin(), enErreur.end());
    (*AArticlesEnErreur)[GetClassXi()] =
        TDynArray<uint32_t>(croissants.data(), static_cast<int32_t>(croissants.size()));
  }
  AErreur = rapport.Erreur();
}

void TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions,
                                             const TDynArray<uint32_t>* AArticlesEnErreur, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FACede = false;
  if (FVerificateursArticles.empty() && FVerificateursTable.empty()) return;
  if (AOptions == nullptr || AOptions->GetOptions() == 0) return;
  const TypeOptionsVerification ensemble = AOptions->GetOptions();
  const bool avecCout = GOptionsLibrairies.database.coutVerificateurs;
  std::set<uint32_t> ignores;
  if (AArticlesEnErreur != nullptr)
    for (int32_t i = 0; i < AArticlesEnErreur->Length(); ++i) ignores.insert((*AArticlesEnErreur)[i]);
  const IPtr<IOptionsVerification> reference(new TOptionsVerificationArticle(ensemble));
  auto* options = static_cast<TOptionsVerificationArticle*>(reference.get());
  // A check that raises leaves the verification; the options object goes
  // with its reference.
  TRapportTable rapport(FXiObj);
  Chaine& texte = rapport.Texte();
  if (!FVerificateursArticles.empty()) {
    if (avecCout)
      for (auto& verification : FVerificateursArticles) verification->FTickCount = 0;
    TDynArray<uint32_t> numeros;
    FXiObj->GetNumerosArticles(numeros);
    TPasseArticles passe(FVerificateursArticles);
    bool arretGeneral = false;
    for (int32_t i = 0; i < numeros.Length() && !arretGeneral; ++i) {
      const uint32_t numero = numeros[i];
      if (!FXiObj->ArticleExiste(numero)) continue;
      rapport.Article(numero);
      if (ignores.count(numero) != 0) {
        rapport.AjouterLigne(Format(LoadResString(rsVerifArticleNonVerifie), {FNom, numero}));
      } else {
        options->SetArret(false);
        bool corrige = false;
        for (auto& verification : FVerificateursArticles) {
          const uint32_t debut = avecCout ? TEnvironnementVerification::Millisecondes() : 0;
          TVerificationArticles::VerifierLArticleNumero(verification.get(), numero, texte, options);
          if (avecCout) verification->FTickCount += TEnvironnementVerification::Millisecondes() - debut;
          corrige = corrige || options->NombreCorrections > 0;
          if (options->GetArret()) {
            if (AvecOption(ensemble, OV_ArretSurErreur)) arretGeneral = true;
            break;
          }
        }
        if (corrige) passe.Ouvrir();
        if (arretGeneral) break;
        if (!options->ContinuerTable) break;
      }
      if ((numero + 1) % cArticlesEntreSondes == 0 && CedeAuTravailEnAttente(ensemble) &&
          TEnvironnementVerification::TravailEnAttente()) {
        FACede = true;
        break;
      }
    }
    if (arretGeneral) {
      // The business verification ends at once; the report so far is the answer.
      AErreur = rapport.Erreur();
      return;
    }
  }
  rapport.Table();
  for (auto& verification : FVerificateursTable) {
    options->NombreCorrections = 0;
    options->ContinuerArticle = true;
    while (options->ContinuerArticle && !options->GetArret()) {
      IPtr<IErreur> erreur;
      verification->Tester(options, erreur);
      if (!erreur) break;
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, erreur);
      if (AvecOption(ensemble, OV_ArretSurErreur)) {
        options->SetArret(true);
        break;
      }
      if (!AvecOption(ensemble, OV_AvecCorrection)) {
        options->ContinuerArticle = false;
        continue;
      }
      if (options->NombreCorrections >= cNombreMaximumCorrections) {
        IPtr<IErreur> abandon(new TErreur(Format(LoadResString(rsVerifCorrectionsInterrompuesTable),
                                                 {options->NombreCorrections, GetClassXi()})));
        TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, abandon);
        options->ContinuerArticle = false;
        continue;
      }
      ++options->NombreCorrections;
      IPtr<IErreur> compte;
      verification->Corriger(options, compte);
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, compte);
    }
    if (options->GetArret() && AvecOption(ensemble, OV_ArretSurErreur)) break;
  }
  AErreur = rapport.Erreur();
}

void TVerificateurTable::CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj, const Chaine& ANom,
                                          const TDeclarationVerificateur* ADeclaration, IPtr<IErreur>& AErreurMere,
                                          const std::vector<TVerificationUnitaire*>& AVerifications) {
  std::vector<std::unique_ptr<TVerificationUnitaire>> aPrendre(AVerifications.begin(), AVerifications.end());
  TVerificateurTable verificateur(ABaseXi, AVerifications.empty(), AXiObj, ANom,
                                  AVerifications.empty() ? ADeclaration : nullptr);
  const IPtr<IOptionsVerification> options = CreerOptionsVerification(
      TImplOptionsVerification::Ensemble({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}));
  for (auto& verification : aPrendre) {
    verification->Init(ABaseXi, AXiObj);
    verificateur.AjouterVerificationUnitaire(verification.release());
  }
  IPtr<IErreur> reponse;
  IPtr<IErreur> references;
  verificateur.VerifierReferencements(options.get(), nullptr, references);
  IPtr<IErreur> metier;
  verificateur.VerifierSpecifiques(options.get(), nullptr, metier);
  if (references) {
    if (metier) references->AjouterResultat(IPtr<IResultat>(metier));
    reponse = references;
  } else {
    reponse = metier;
  }
  if (!reponse) return;
  if (!AErreurMere) AErreurMere = IPtr<IErreur>(new TErreur(LoadResString(rsVerifResumeCorrections)));
  AErreurMere->AjouterResultat(IPtr<IResultat>(reponse));
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerificateur, uint32_t& AValeurMax,
                                             int32_t& ARang) const {
  for (size_t i = 0; i < FVerificateursArticles.size(); ++i) {
    if (FVerificateursArticles[i]->FTickCount > AValeurMax) {
      AVerificateur = FVerificateursArticles[i].get();
      AValeurMax = FVerificateursArticles[i]->FTickCount;
      ARang = static_cast<int32_t>(i);
    }
  }
}
