#include "verification/VerificationsTrv_Evaluations.h"

#include <set>
#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/InfosChamps.h"
#include "platform/Format.h"
#include "platform/TypeInfo.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificationNiveauDAcquisitionActif, TVerificationArticleTrv, nullptr)

namespace {

[[noreturn]] void RefuserNiveauActif(int32_t ALigne, const Chaine& AMotif) {
  throw EExceptionDeclarationVerification(Format(LoadResString(rsVerifDeclLigne), {ALigne, AMotif}));
}

// The declared text holds "%d" exactly twice and no other "%": it is filled
// here, never handed to Format, so that a declared text cannot make the
// verification raise.
bool TexteAvecDeuxNumerosNiveauActif(const Chaine& ATexte) {
  int32_t numeros = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] != u'%') continue;
    if (i + 1 >= ATexte.size() || ATexte[i + 1] != u'd') return false;
    ++numeros;
    ++i;
  }
  return numeros == 2;
}

Chaine TexteNiveauActif(const Chaine& AModele, uint32_t ANiveau, uint32_t ALigne) {
  Chaine texte;
  bool premier = true;
  for (size_t i = 0; i < AModele.size(); ++i) {
    if (AModele[i] == u'%' && i + 1 < AModele.size() && AModele[i + 1] == u'd') {
      const std::string chiffres = std::to_string(premier ? ANiveau : ALigne);
      texte += Chaine(chiffres.begin(), chiffres.end());
      premier = false;
      ++i;
      continue;
    }
    texte += AModele[i];
  }
  return texte;
}

TVerificationUnitaire* CreerNiveauActif(const TDeclarationVerification& ADeclaration) {
  static const std::set<Chaine> connus{u"table", u"champ", u"genre", u"texte"};
  for (const auto& [cle, valeur] : ADeclaration.Parametres)
    if (connus.count(cle) == 0)
      RefuserNiveauActif(ADeclaration.Ligne, Format(LoadResString(rsVerifNiveauActifParametreInconnu), {cle}));
  const auto exiger = [&](const Chaine& ACle) -> const Chaine& {
    const auto trouve = ADeclaration.Parametres.find(ACle);
    if (trouve == ADeclaration.Parametres.end())
      RefuserNiveauActif(ADeclaration.Ligne, Format(LoadResString(rsVerifNiveauActifParametreManquant), {ACle}));
    return trouve->second;
  };
  const auto invalide = [&](const Chaine& ACle, const Chaine& AValeur) {
    RefuserNiveauActif(ADeclaration.Ligne, Format(LoadResString(rsVerifNiveauActifValeurInvalide), {AValeur, ACle}));
  };
  const Chaine& table = exiger(u"table");
  const Chaine& champ = exiger(u"champ");
  const Chaine& nomGenre = exiger(u"genre");
  TypeGenreValidationCompetence genre = tGVC_Evaluation;
  if (nomGenre == u"tGVC_Evaluation")
    genre = tGVC_Evaluation;
  else if (nomGenre == u"tGVC_Item")
    genre = tGVC_Item;
  else if (nomGenre == u"tGVC_Competence")
    genre = tGVC_Competence;
  else
    invalide(u"genre", nomGenre);
  const Chaine& texte = exiger(u"texte");
  if (!TexteAvecDeuxNumerosNiveauActif(texte)) invalide(u"texte", texte);
  return new TVerificationNiveauDAcquisitionActif(ADeclaration.Ligne, table, champ, genre, texte);
}

}  // namespace

TVerificationNiveauDAcquisitionActif::TVerificationNiveauDAcquisitionActif(int32_t ALigne, const Chaine& ATable,
                                                                           const Chaine& AChamp,
                                                                           TypeGenreValidationCompetence AGenre,
                                                                           const Chaine& ATexte)
    : FLigne(ALigne), FTable(ATable), FNomChamp(AChamp), FGenre(AGenre), FTexte(ATexte) {}

const Chaine& TVerificationNiveauDAcquisitionActif::NomForme() {
  static const Chaine nom = u"NiveauDAcquisitionActif";
  return nom;
}

void TVerificationNiveauDAcquisitionActif::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) {
  TVerificationArticleTrv::Init(ABaseXi, AXiObj);
  FChamp = nullptr;
  if (AXiObj == nullptr) return;
  bool tableDeclaree = false;
  for (TClass classe = AXiObj->ClassType(); classe != nullptr && !tableDeclaree; classe = classe->Parent)
    tableDeclaree = FTable == classe->Nom;
  if (!tableDeclaree)
    RefuserNiveauActif(FLigne, Format(LoadResString(rsVerifNiveauActifTableAutre), {FTable, AXiObj->ClassName()}));
  const TInfoChamp* champ = TInfosChamps::GetInfoChamp(AXiObj->GetInfosChamps(), FNomChamp);
  if (champ == nullptr || champ->TypeInfo() != &TypeInfo_Cardinal)
    RefuserNiveauActif(FLigne,
                       Format(LoadResString(rsVerifNiveauActifChampInvalide), {FNomChamp, AXiObj->ClassName()}));
  FChamp = champ;
}

uint32_t TVerificationNiveauDAcquisitionActif::NiveauDeLigne(uint32_t ANumeroArticle) const {
  if (FChamp == nullptr) return 0;
  uint32_t niveau = 0;
  void* tampon = FXiObj->AllouerBufferTmp(true);
  try {
    if (FXiObj->CopierArticle(ANumeroArticle, tampon))
      niveau = *reinterpret_cast<const uint32_t*>(static_cast<const char*>(tampon) + FChamp->Offset());
  } catch (...) {
    FXiObj->LibererBufferTmp(tampon, true);
    throw;
  }
  FXiObj->LibererBufferTmp(tampon, true);
  return niveau;
}

void TVerificationNiveauDAcquisitionActif::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const uint32_t niveau = NiveauDeLigne(ANumeroArticle);
  if (niveau == 0) return;
  TXiNiveauDAcquisition* niveaux = GetBaseXiTrv()->XiNiveauDAcquisition();
  if (niveaux->ArticleExiste(niveau) && niveaux->GetActifPour(niveau).Contient(FGenre)) return;
  AErreur = IPtr<IErreur>(new TErreur(TexteNiveauActif(FTexte, niveau, ANumeroArticle)));
}

void TVerificationNiveauDAcquisitionActif::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const uint32_t niveau = NiveauDeLigne(ANumeroArticle);
  TypeChoixValidationCompetence actifPour = GetBaseXiTrv()->XiNiveauDAcquisition()->GetActifPour(niveau);
  actifPour.Inclure(FGenre);
  try {
    IPtr<IServiceNiveauDAcquisition> service;
    ServiceTrv_NiveauDAcquisition::ServiceNiveauDAcquisition(FBaseXi->Services(), service);
    // No flag changes: the loop tests the row again, and it passes.
    service->ModifierActifPour(niveau, actifPour);
  } catch (const Exception& e) {
    // A level that may not be changed (a built-in one) is refused: the
    // verification goes on, the refusal is the account and the row, which
    // names a real level, is kept as it is.
    AErreur = IPtr<IErreur>(new TErreur(Format(LoadResString(rsVerifModificationImpossible), {e.Message()})));
    TerminerArticle(AOptions);
  }
}

void EnregistrerVerificationsEvaluations() {
  TRegistreVerification::DeclarerForme(TVerificationNiveauDAcquisitionActif::NomForme(), CreerNiveauActif);
}
