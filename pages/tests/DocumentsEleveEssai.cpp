#include "pages/tests/DocumentsEleveEssai.h"

#include <gtest/gtest.h>

#include "base/BaseXiVlm.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "platform/Conversions.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

namespace DocumentsEleveEssai {

uint32_t IdentTrimestre(TypeGenrePeriodeNotation AGenre) {
  PagesEssai::TBaseEssaiCourante courante;
  TXiPeriodeNotation& periodes = *PagesEssai::Base().XiPeriodeNotation();
  return periodes.GetIdentDeNumero(periodes.NumeroPeriodePredefinie(AGenre));
}

Chaine Parametres(uint32_t AEleve, uint32_t APeriode, uint32_t AChoix) {
  return u"<Eleve N=\"" + UIntToStr(AEleve) + u"\" G=\"4\"/><Periode N=\"" + UIntToStr(APeriode) + u"\" G=\"" +
         UIntToStr(AChoix) + u"\"/>";
}

PagesEssai::TReponse PageParent(PagesEssai::TSessionEssai& ASession, const Chaine& AFonction, uint32_t AOnglet,
                                uint32_t AMembre, const Chaine& AContenu) {
  return ASession.Appeler(AFonction, u"<" + AFonction + u"><_Signature_><Onglet G=\"" + UIntToStr(AOnglet) +
                                         u"\"/><Membre G=\"4\" N=\"" + UIntToStr(AMembre) + u"\"/></_Signature_>" +
                                         AContenu + u"</" + AFonction + u">");
}

TEleves ElevesEssai() {
  TEleves e;
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  PagesEssai::TSessionEssai parent("parent", Espace_Parent);
  PagesEssai::TSessionEssai troisieme("parent-troisieme", Espace_Parent);
  EXPECT_TRUE(eleve.Connectee() && parent.Connectee() && troisieme.Connectee());
  PagesEssai::TBaseEssaiCourante courante;
  e.Eleve = PagesEssai::IdentEleve(eleve.Utilisateur());
  const TypeListeCardinal enfants =
      TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(parent.Utilisateur());
  for (int32_t i = 0; i < enfants.Count(); ++i)
    if (enfants.Element(i) != eleve.Utilisateur()) e.Frere = PagesEssai::IdentEleve(enfants.Element(i));
  const TypeListeCardinal autres =
      TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(troisieme.Utilisateur());
  if (autres.Count() > 0) e.Autre = PagesEssai::IdentEleve(autres.Element(0));
  return e;
}

TPublicationEssai::TPublicationEssai(TypeGenrePeriodeNotation AGenre) {
  TBaseXiVlm& base = PagesEssai::Base();
  const uint32_t periode = base.XiPeriodeNotation()->NumeroPeriodePredefinie(AGenre);
  TXiRelationPeriodeNotationClasse& liens = *base.XiRelationPeriodeNotationClasse();
  for (const uint32_t numero : liens) {
    TypeRelationPeriodeNotationClasse lien;
    if (!liens.TryLireArticle(numero, lien) || lien.NumeroPeriodeNotation != periode) continue;
    FAvant.push_back({numero, {bool(lien.BulletinPublie), bool(lien.RelevePublie)}});
    lien.BulletinPublie = true;
    lien.RelevePublie = true;
    liens.Modifier(numero, lien);
  }
}

TPublicationEssai::~TPublicationEssai() {
  TXiRelationPeriodeNotationClasse& liens = *PagesEssai::Base().XiRelationPeriodeNotationClasse();
  for (const auto& [numero, drapeaux] : FAvant) {
    TypeRelationPeriodeNotationClasse lien;
    if (!liens.TryLireArticle(numero, lien)) continue;
    lien.BulletinPublie = drapeaux.first;
    lien.RelevePublie = drapeaux.second;
    liens.Modifier(numero, lien);
  }
}

uint32_t NumeroBulletinEssai() {
  TXiBulletin& bulletins = *PagesEssai::Base().XiBulletin();
  for (const uint32_t numero : bulletins) {
    TypeBulletin ligne;
    bulletins.LireArticle(numero, ligne);
    if (ligne.Nom == u"Bulletin essai") return numero;
  }
  return 0;
}

}  // namespace DocumentsEleveEssai
