#include "tools/GenerateurBaseScolaire/FamillesGenerees.h"

#include <map>
#include <set>
#include <vector>

#include "base/BaseXiVlm.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"
#include "tools/GenerateurBaseScolaire/Tirage.h"

namespace GenerateurBaseScolaire {

namespace {

// Three pupils in ten have a brother or a sister in the school, one in
// five of those two; seven families in eight have two guardians.
constexpr uint32_t kPourcentFratrie = 30;
constexpr uint32_t kPourcentTroisiemeEnfant = 20;
constexpr uint32_t kPourcentDeuxResponsables = 85;
// A single guardian is the mother three times in four; a mother bears her
// own surname one time in four.
constexpr uint32_t kPourcentMereSeule = 75;
constexpr uint32_t kPourcentNomPropre = 25;
// The guardians' logins are numbered apart from the pupils' and the
// teachers' (ranks in the school, under 10,000).
constexpr uint32_t kPremierNumeroLogin = 10001;

struct TEnfant {
  uint32_t Numero = 0;
  Chaine Nom;
  int Annee = 0;
};

class TFamilles {
 public:
  TFamilles(TBaseXiVlm& ABase, TTirage& ATirage, TDateTime AModification)
      : B(ABase), FTirage(ATirage), FModification(AModification) {}

  void Ajouter() {
    FMadame = Civilite(u"Mme");
    FMonsieur = Civilite(u"M.");
    FMere = LienParente(u"Mère", u"MERE");
    FPere = LienParente(u"Père", u"PERE");
    for (const uint32_t numero : *B.XiResponsable()) {
      TypeResponsable responsable;
      if (B.XiResponsable()->TryLireArticle(numero, responsable)) FPris.insert(Cle(responsable.Nom, responsable.Prenoms, responsable.NumeroCivilite));
    }

    std::vector<TEnfant> enfants;
    std::map<Chaine, std::vector<size_t>> parNom;
    for (const uint32_t numero : *B.XiEleve()) {
      TypeEleve eleve;
      if (!B.XiEleve()->TryLireArticle(numero, eleve) ||
          B.XiRelationEleveResponsable()->GetRelationsLegalesDEleve(numero).Count() > 0)
        continue;
      int annee = 0, mois = 0, jour = 0;
      DecodeDate(eleve.InfoNaissance.Date, annee, mois, jour);
      parNom[eleve.Nom].push_back(enfants.size());
      enfants.push_back({numero, eleve.Nom, annee});
    }

    std::vector<bool> places(enfants.size(), false);
    for (size_t i = 0; i < enfants.size(); ++i) {
      if (places[i]) continue;
      std::vector<size_t> famille{i};
      places[i] = true;
      for (const uint32_t pourcent : {kPourcentFratrie, kPourcentTroisiemeEnfant}) {
        if (!FTirage.Chance(pourcent)) break;
        // A brother or a sister: the same surname, another year of birth.
        std::vector<size_t> candidats;
        for (const size_t j : parNom[enfants[i].Nom]) {
          bool autreAnnee = !places[j];
          for (const size_t k : famille) autreAnnee = autreAnnee && enfants[j].Annee != enfants[k].Annee;
          if (autreAnnee) candidats.push_back(j);
        }
        if (candidats.empty()) break;
        const size_t choisi = candidats[FTirage.Entier(static_cast<uint32_t>(candidats.size()))];
        places[choisi] = true;
        famille.push_back(choisi);
      }
      Famille(enfants, famille);
    }
  }

 private:
  static Chaine Cle(const Chaine& ANom, const Chaine& APrenoms, uint32_t ACivilite) {
    return ANom + u"/" + APrenoms + u"/" + UIntToStr(ACivilite);
  }

  uint32_t Civilite(const Chaine& ANom) {
    const uint32_t numero = B.XiCivilite()->NumeroCiviliteDeNomExact(ANom);
    return numero != 0 ? numero
                       : CreerLigneEssai<TXiCivilite, TypeCivilite>(*B.XiCivilite(), [&](TypeCivilite& C) { C.Nom = ANom; });
  }

  uint32_t LienParente(const Chaine& ALibelle, const Chaine& ACourt) {
    const uint32_t numero = ChercherLigneEssai<TXiLienParente, TypeLienParente>(
        *B.XiLienParente(), [&](const TypeLienParente& L) { return L.LibelleLong == ALibelle; });
    return numero != 0 ? numero : CreerLigneEssai<TXiLienParente, TypeLienParente>(*B.XiLienParente(), [&](TypeLienParente& L) {
      L.LibelleLong = ALibelle;
      L.LibelleCourt = ACourt;
    });
  }

  // The guardians of the children AFamille (indexes in AEnfants), the
  // first legal guardian first.
  void Famille(const std::vector<TEnfant>& AEnfants, const std::vector<size_t>& AFamille) {
    const Chaine& nom = AEnfants[AFamille.front()].Nom;
    std::vector<bool> meres;
    if (FTirage.Chance(kPourcentDeuxResponsables))
      meres = {true, false};
    else
      meres = {FTirage.Chance(kPourcentMereSeule)};
    for (size_t rang = 0; rang < meres.size(); ++rang) {
      const uint32_t responsable = Responsable(meres[rang], nom, static_cast<uint32_t>(AFamille.size()));
      for (const size_t enfant : AFamille) {
        TypeRelationEleveResponsable relation;
        B.XiRelationEleveResponsable()->InitialiserArticle(relation);
        relation.NumeroEleve = AEnfants[enfant].Numero;
        relation.NumeroResponsable = responsable;
        relation.NumeroLienParente = meres[rang] ? FMere : FPere;
        relation.ResponsableLegal = static_cast<uint32_t>(rang + 1);
        relation.DestinataireBulletin = true;
        relation.DestinataireInfosEleve = true;
        relation.DestinataireInfosProfesseur = true;
        relation.DestinataireInfosRencontre = true;
        relation.AccesEspaceParents = true;
        B.XiRelationEleveResponsable()->Creer(relation);
      }
    }
  }

  uint32_t Responsable(bool AMere, const Chaine& ANomEnfants, uint32_t AEnfants) {
    TypeResponsable responsable;
    B.XiResponsable()->InitialiserArticle(responsable);
    responsable.NumeroCivilite = AMere ? FMadame : FMonsieur;
    responsable.Nom = ANomEnfants;
    if (AMere && FTirage.Chance(kPourcentNomPropre)) FTirage.TirerNom(true, responsable.Nom, responsable.Prenoms);
    // The names and civility are unique together: a first name taken is
    // drawn again, a surname worn by too many parents changes.
    for (int essai = 0;; ++essai) {
      if (essai > 0 && essai % 40 == 0)
        FTirage.TirerNom(AMere, responsable.Nom, responsable.Prenoms);
      else
        responsable.Prenoms = FTirage.TirerPrenom(AMere);
      if (FPris.insert(Cle(responsable.Nom, responsable.Prenoms, responsable.NumeroCivilite)).second) break;
    }
    responsable.NbEnfantsACharge = AEnfants;
    responsable.NbEnfantsSecondDegre = AEnfants;
    responsable.NbEnfantsEtablissement = AEnfants;
    const Chaine login = LoginDe(responsable.Prenoms, responsable.Nom) + UIntToStr(FNumeroLogin++);
    responsable.NumeroAuthentifiant = CreerAuthentifiant(B, FTirage, GAut_Tarvik, GConnex_Resp, login, FModification);
    responsable.NumeroAuthentifiantENT = CreerAuthentifiant(B, FTirage, GAut_ENT, GConnex_Resp, login, FModification);
    return B.XiResponsable()->Creer(responsable);
  }

  TBaseXiVlm& B;
  TTirage& FTirage;
  TDateTime FModification;
  uint32_t FMadame = 0;
  uint32_t FMonsieur = 0;
  uint32_t FMere = 0;
  uint32_t FPere = 0;
  uint32_t FNumeroLogin = kPremierNumeroLogin;
  // The guardians' names and civilities taken.
  std::set<Chaine> FPris;
};

}  // namespace

void AjouterFamilles(TBaseXiVlm& ABase, TTirage& ATirage, TDateTime AModification) {
  TFamilles(ABase, ATirage, AModification).Ajouter();
}

}  // namespace GenerateurBaseScolaire
