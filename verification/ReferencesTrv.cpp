#include "verification/ReferencesTrv.h"

#include <cstring>
#include <functional>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "foundation/InfosChamps.h"
#include "platform/Exceptions.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_Site.h"
#include "verification/DeclarationsVerification.h"
#include "verification/RessourcesVerification.h"

MK_DEFINIR_CLASSE(TCorrecteurValeurIndividu, TCorrecteurArticle, nullptr)

namespace {

// A number kept by a table is written only when its article exists: a
// number kept before the article is made (or after it went) would make the
// correction itself break the reference.
uint32_t SiExistant(const TXi* ATable, uint32_t ANumero) {
  return ATable != nullptr && ATable->ArticleExiste(ANumero) ? ANumero : 0;
}

using TLectureInitiale = std::function<uint32_t(TBaseXiTrv&)>;

struct TArticleInitial {
  const char16_t* Table;
  TLectureInitiale Lire;
};

// The tables whose manager of initial articles makes a default article, and
// where each keeps its number.
const std::vector<TArticleInitial>& ArticlesInitiaux() {
  static const std::vector<TArticleInitial> articles{
      {u"TXiMatiere", [](TBaseXiTrv& B) { return SiExistant(B.XiMatiere(), B.XiMatiere()->GetNumeroMatiereVide()); }},
      {u"TXiMaquetteReleve",
       [](TBaseXiTrv& B) { return SiExistant(B.XiMaquetteReleve(), B.XiMaquetteReleve()->NumeroMaquetteStandard()); }},
      {u"TXiRegimeSortie",
       [](TBaseXiTrv& B) { return SiExistant(B.XiRegimeSortie(), B.XiRegimeSortie()->NumeroRegimeSortieVide()); }},
      {u"TXiContrat", [](TBaseXiTrv& B) { return SiExistant(B.XiContrat(), B.XiContrat()->NumeroContratVide()); }},
      {u"TXiClasse", [](TBaseXiTrv& B) { return SiExistant(B.XiClasse(), B.XiClasse()->GetNumeroClasseVide()); }},
      {u"TXiAutorisationPersonnel",
       [](TBaseXiTrv& B) {
         return SiExistant(B.XiAutorisationPersonnel(), B.XiAutorisationPersonnel()->NumeroAutorisationParDefaut());
       }},
      {u"TXiPonderation",
       [](TBaseXiTrv& B) { return SiExistant(B.XiPonderation(), B.XiPonderation()->NumeroPonderationParDefaut()); }},
      {u"TXiBulletin",
       [](TBaseXiTrv& B) { return SiExistant(B.XiBulletin(), B.XiBulletin()->NumeroBulletinParDefaut()); }},
      {u"TXiSite", [](TBaseXiTrv& B) { return SiExistant(B.XiSite(), B.XiSite()->NumeroSitePrincipal()); }},
      {u"TXiPeriodeCalendrier",
       [](TBaseXiTrv& B) {
         return SiExistant(B.XiPeriodeCalendrier(), B.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete());
       }},
  };
  return articles;
}

// The source over a school base; 0 for any other base.
TRegistreVerification::TSourceValeur SourceTrv(std::function<uint32_t(TBaseXiTrv&, const Chaine&)> ALire) {
  return [ALire = std::move(ALire)](TBaseXi* ABase, const Chaine& AArgument) -> uint32_t {
    auto* base = dynamic_cast<TBaseXiTrv*>(ABase);
    return base != nullptr ? ALire(*base, AArgument) : 0;
  };
}

}  // namespace

void EnregistrerReferencesTrv() {
  std::vector<Chaine> tables;
  for (const TArticleInitial& article : ArticlesInitiaux()) tables.emplace_back(article.Table);
  TRegistreVerification::DeclarerSourceValeur(
      u"ArticleInitial", SourceTrv([](TBaseXiTrv& B, const Chaine& ATable) -> uint32_t {
        for (const TArticleInitial& article : ArticlesInitiaux())
          if (ATable == article.Table) return article.Lire(B);
        return 0;
      }),
      tables);
  TRegistreVerification::DeclarerSourceValeur(
      u"EntetePrincipal",
      SourceTrv([](TBaseXiTrv& B, const Chaine&) { return SiExistant(B.XiEntete(), B.XiEntete()->NumeroEntetePrincipal()); }),
      std::vector<Chaine>{Chaine()});
  TRegistreVerification::DeclarerSourceValeur(
      u"EtablissementPrincipal",
      SourceTrv([](TBaseXiTrv& B, const Chaine&) {
        return SiExistant(B.XiEtablissementBase(), B.XiEtablissementBase()->GetEtablissementPrincipal());
      }),
      std::vector<Chaine>{Chaine()});
  TRegistreVerification::DeclarerSourceValeur(
      u"AlternancePredefinie",
      SourceTrv([](TBaseXiTrv& B, const Chaine&) {
        return SiExistant(B.XiAlternance(), B.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide));
      }),
      std::vector<Chaine>{u"OCA_Vide"});
  TRegistreVerification::DeclarerSourceValeur(
      u"StatutPredefini",
      SourceTrv([](TBaseXiTrv& B, const Chaine&) { return SiExistant(B.XiStatut(), B.XiStatut()->GetStatutDefinitif()); }),
      std::vector<Chaine>{u"OCST_Pre_Definitif"});
  TRegistreVerification::DeclarerSourceValeur(
      u"AutorisationProfesseurPredefinie",
      SourceTrv([](TBaseXiTrv& B, const Chaine&) {
        return SiExistant(B.XiAutorisationProfesseur(), B.XiAutorisationProfesseur()->GetAutorisationPreProfil1());
      }),
      std::vector<Chaine>{u"OCAPr_Pre_Profil1"});
  TRegistreVerification::DeclarerSourceValeur(
      u"PeriodePredefinie",
      SourceTrv([](TBaseXiTrv& B, const Chaine&) {
        return SiExistant(B.XiPeriodeNotation(), B.XiPeriodeNotation()->NumeroPeriodePredefinie(pnAnnuelle));
      }),
      std::vector<Chaine>{u"pnAnnuelle"});
  TRegistreVerification::DeclarerCorrecteur(u"TCorrecteurValeurIndividu", [](const Chaine& AChamp) {
    return IPtr<ICorrecteurArticle>(new TCorrecteurValeurIndividu(AChamp));
  });
}

void TCorrecteurValeurIndividu::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  void* tampon = FXiObj->AllouerBufferTmp(true);
  try {
    if (!FXiObj->CopierArticle(ANumeroArticle, tampon)) FXiObj->VerifierArticleExiste(ANumeroArticle, false);
    const TInfoChamp* genre = TInfosChamps::GetInfoChamp(FXiObj->GetInfosChamps(), u"GenreIndividu");
    const uint32_t zero = 0;
    std::memcpy(static_cast<uint8_t*>(tampon) + FChamp->Offset(), &zero, sizeof zero);
    // Its first value: the enumeration's bytes all zero.
    if (genre != nullptr) std::memset(static_cast<uint8_t*>(tampon) + genre->Offset(), 0, static_cast<size_t>(genre->Size()));
    FXiObj->Modifier(ANumeroArticle, tampon);
    GenerationErreurStandard(LoadResString(rsVerifModificationEffectuee), ANumeroArticle, AErreur);
  } catch (const Exception&) {
    GenerationErreurStandard(LoadResString(rsVerifModificationImpossibleSeul), ANumeroArticle, AErreur);
  }
  FXiObj->LibererBufferTmp(tampon, true);
}
