#include "web/TraitementRequeteTest.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeNetBases.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "domain/VlmEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "http/MkConnexionHttp.h"
#include "http/PlagesAdressesIp.h"
#include "http/ReponseHttp.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "foundation/FluxTexte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/EtatParametresServeurHttp.h"
#include "web/ServeurHttpViramel.h"
#include "web/ThreadSaisieClientLeger.h"

MK_DEFINIR_CLASSE(TTraitementRequeteTest, TTraitementRequeteHttp, nullptr)

namespace {

// The client sits at the server itself: the address the diagnostic pages
// answer.
bool ClientLocal(const TMkConnexionHttp& AConnexion) {
  const std::optional<TIPAddress> client = AConnexion.AdresseClient();
  if (!client) return false;
  TPlagesAdressesIp locales;
  locales.Initialiser(TServeurHttpViramel::cAdressesLocales);
  return locales.Contient(&*client);
}

Chaine ChampRequeteTest(const TMkConnexionHttp& AConnexion, const Chaine& ANom) {
  Chaine valeur;
  AConnexion.LireChampFormulaire(ANom, false, valeur);
  return valeur;
}


// The grading periods of the base across, its classes down; "x" where the
// class has the period, the current period's column shaded.
Chaine TableauPeriodesClasses(uint32_t APeriodeCourante) {
  // The published base: number 0 of the list of open bases.
  auto* base = dynamic_cast<TBaseXiTrv*>(ListeNetBases::BaseXi(0));
  if (!base || !base->XiPeriodeNotation() || !base->XiClasse()) return Chaine();
  TDynArray<uint32_t> periodes;
  base->XiPeriodeNotation()->GetNumerosArticles(periodes);
  const Chaine ombre = u" style=\"background-color: #AAAAAA\"";
  Chaine tableau = u"<table border=\"1\"><tr><td>&nbsp;</td>";
  for (int32_t i = 0; i < periodes.Length(); ++i)
    tableau += u"<td" + (periodes[i] == APeriodeCourante ? ombre : Chaine()) + u">" +
               FluxTexte::EchapperHtml(base->XiPeriodeNotation()->LibellePeriode(periodes[i]), true) + u"</td>";
  tableau += u"</tr>";
  const TypeListeCardinal classes = base->XiClasse()->GetClassesParNom();
  for (int32_t c = 0; c < classes.Count(); ++c) {
    const uint32_t numeroClasse = classes.Element(c);
    TypeClasse classe;
    if (!base->XiClasse()->TryLireArticle(numeroClasse, classe)) continue;
    tableau += u"<tr><td>" + FluxTexte::EchapperHtml(classe.Nom, true) + u"</td>";
    for (int32_t i = 0; i < periodes.Length(); ++i) {
      const bool applique = base->XiRelationPeriodeNotationClasse() &&
                            base->XiRelationPeriodeNotationClasse()->NumeroRelation(numeroClasse, periodes[i]) != 0;
      tableau += u"<td" + (periodes[i] == APeriodeCourante ? ombre : Chaine()) + u">" +
                 (applique ? u"x" : u"&nbsp;") + u"</td>";
    }
    tableau += u"</tr>";
  }
  return tableau + u"</table>";
}

}  // namespace

TTraitementRequeteTest::TTraitementRequeteTest(Chaine ACodeSupport, TGestionnaireFichiersPubliesRurovEra* AFichiersPublies)
    : FCodeSupport(std::move(ACodeSupport)), FFichiersPublies(AFichiersPublies) {}

void TTraitementRequeteTest::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
  AReponse.TypeMime = u"text/html";
  AReponse.NonCachable();
  const bool local = ClientLocal(AConnexion);
  if (local && !FCodeSupport.empty() && ChampRequeteTest(AConnexion, u"Admin") == FCodeSupport) {
    AReponse.Corps = u"<html><body>Dernière réponse faite au client : <br>" + FDerniereReponse + u"</body></html>";
    return;
  }
  FDerniereReponse = ComposerPage(local && ChampRequeteTest(AConnexion, u"detail") == u"1");
  AReponse.Corps = u"<html><body>" + FDerniereReponse + u"</body></html>";
}

Chaine TTraitementRequeteTest::ComposerPage(bool AAvecDetail) const {
  // Every item is followed by a line break.
  Chaine page;
  const auto ajouter = [&page](const Chaine& AItem) { page += AItem + u"<br>"; };
  THttpBufferSaisieClientLeger* saisies = TSaisieClientLeger::Buffer();
  ajouter(u"<u>Information sur votre navigateur</u> :<br><br><script>document.writeln (navigator.userAgent)"
          u"</script><br><br><u>Date du ServeurHTTP</u> :<br><br>");
  ajouter(FormatDateTime(u"dd/mm/yy hh:nn", Now()));
  ajouter(u"<br><br>");
  ajouter(u"<u>Saisies en cours</u> :<br><br>");
  ajouter(UIntToStr(saisies ? saisies->GetNombreRequetes() : 0));
  ajouter(u"<br><br>");
  if (!AAvecDetail) return page;

  const TypeSelectionNotation& selection = VlmPeriodeNotation::Selection();
  const TypePeriodeNotationCalcul& periode = selection.PeriodeNotationCalcul;
  ajouter(u"<u>Base de donnée</u> :<br><br>");
  ajouter(u"Fichiers externes=" + IntToStr(FFichiersPublies ? FFichiersPublies->GetNbrFichiersExternes() : 0));
  ajouter(u"Professeur=" + UIntToStr(VlmEleve::GetNumeroProfesseurCourant()));
  ajouter(u"Periode=" + UIntToStr(periode.NumeroPeriodeNotation));
  ajouter(u"ChoixNotation=" + IntToStr(static_cast<int32_t>(selection.ChoixNotationSelection)));
  ajouter(u"GenreNotation=" + IntToStr(static_cast<int32_t>(selection.GenreNotationSelection)));
  ajouter(u"DateDebutNotation=" + FormatDateTime(u"dd/mm/yy ", periode.DateDebutNotation));
  ajouter(u"DateFinNotation=" + FormatDateTime(u"dd/mm/yy ", periode.DateFinNotation));
  ajouter(TableauPeriodesClasses(periode.NumeroPeriodeNotation));
  ajouter(u"<u>Paramètres</u> :<br><br>");
  for (const TypeLigneParametreServeurHttp& ligne : LignesParametresServeurHttp())
    ajouter(FluxTexte::EchapperHtml(ligne.Libelle + ligne.Valeur, true));
  return page;
}
