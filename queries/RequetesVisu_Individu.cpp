#include "queries/RequetesVisu_Individu.h"

#include "platform/Chaines.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/Requetes_Coordonnees.h"

namespace RequetesVisu_Individu {

namespace {

// " " + the text when it is not empty: the joins of the name forms.
Chaine IndividuEspaceEt(const Chaine& ATexte) { return ATexte.empty() ? Chaine() : u" " + ATexte; }

// The civility followed by one space, nothing for an empty civility.
Chaine IndividuPrefixeCivilite(const Chaine& ACivilite) { return ACivilite.empty() ? Chaine() : ACivilite + u" "; }

// The trimmed first name up to (not including) its first space.
Chaine IndividuPremierMot(const Chaine& APrenom) {
  const Chaine prenom = Rogner(APrenom);
  const size_t espace = prenom.find(u' ');
  return espace == Chaine::npos ? prenom : prenom.substr(0, espace);
}

// The initials of the surname and of the first name, with a full stop when
// one character only remains.
Chaine IndividuInitiales(const Chaine& ANom, const Chaine& APrenom, bool ARogner) {
  Chaine resultat = Initiale(ANom) + Initiale(APrenom);
  if (ARogner) resultat = Rogner(resultat);
  if (resultat.size() == 1) resultat += u".";
  return resultat;
}

Chaine IndividuNomInitialePrenom(const Chaine& ANom, const Chaine& APrenom) {
  return APrenom.empty() ? ANom : ANom + u" " + Initiale(APrenom) + u".";
}

Chaine IndividuInitialePrenomNomEleve(const Chaine& ANom, const Chaine& APrenom) {
  return APrenom.empty() ? ANom : Initiale(APrenom) + u". " + ANom;
}

}  // namespace

Chaine PartieAdresse(TRequetesVisuCoordonnees& ARequetes, uint32_t ANumeroCoordonnees, TypePartieAdresse APartie) {
  TypeInfosAdresse infos;
  ARequetes.InfosAdresse(ANumeroCoordonnees, infos);
  switch (APartie) {
    case TypePartieAdresse::Adresse1:
      return infos.Adresse1;
    case TypePartieAdresse::Adresse2:
      return infos.Adresse2;
    case TypePartieAdresse::Adresse3:
      return infos.Adresse3;
    case TypePartieAdresse::Adresse4:
      return infos.Adresse4;
    case TypePartieAdresse::CodePostal:
      return infos.CodePostal;
    case TypePartieAdresse::Ville:
      return infos.Ville;
    case TypePartieAdresse::CodeDepartement:
      return infos.CodeDepartement;
    case TypePartieAdresse::Pays:
      return infos.Pays;
  }
  return Chaine();
}

Chaine Rogner(const Chaine& ATexte) { return Trim(ATexte); }

Chaine Initiale(const Chaine& ATexte) {
  if (ATexte.empty()) return Chaine();
  return AnsiUpperCase(ChaineVue(ATexte).substr(0, 1));
}

Chaine NomAdulteSelonMode(const Chaine& ACivilite, const Chaine& ANom, const Chaine& APrenom,
                          TypeModeNomEtPrenom AMode) {
  const Chaine civ = IndividuPrefixeCivilite(ACivilite);
  // The civility forms prefix the text of the plain form, trimmed as every
  // form is: without first name "M. Dupont", not "M.  Dupont".
  const Chaine nomPrenom = Rogner(ANom + IndividuEspaceEt(APrenom));
  const Chaine prenomNom = Rogner(APrenom + IndividuEspaceEt(ANom));
  const Chaine initialePrenomNom =
      Rogner((APrenom.empty() ? Chaine() : Initiale(APrenom) + u".") + IndividuEspaceEt(ANom));
  const Chaine nomInitialePrenom = Rogner(IndividuNomInitialePrenom(ANom, APrenom));
  Chaine resultat;
  switch (AMode) {
    case MNP_Nom:
      resultat = ANom;
      break;
    case MNP_Civ_Nom:
      resultat = civ + Rogner(ANom);
      break;
    case MNP_Prenom:
    case MNP_1er_Prenom:
    case MNP_Prenoms:
    case MNP_1er_PrenomFormatte:
      resultat = APrenom;
      break;
    case MNP_Nom_Prenom:
    case MNP_Nom_Prenoms:
    case MNP_Nom_PremierPrenomFormatte:
      resultat = nomPrenom;
      break;
    case MNP_Civ_Nom_Prenom:
    case MNP_Civ_Nom_Prenoms:
      resultat = civ + nomPrenom;
      break;
    case MNP_Nom_IPrenom:
      resultat = nomInitialePrenom;
      break;
    case MNP_Civ_Nom_IPrenom:
      resultat = civ + nomInitialePrenom;
      break;
    case MNP_INom_IPrenom:
      resultat = IndividuInitiales(ANom, APrenom, true);
      break;
    case MNP_IPrenom_Nom:
      resultat = initialePrenomNom;
      break;
    case MNP_Civ_IPrenom_Nom:
      resultat = civ + initialePrenomNom;
      break;
    case MNP_Prenom_Nom:
    case MNP_PremierPrenomFormatte_Nom:
      resultat = prenomNom;
      break;
    case MNP_Civ_Prenom_Nom:
      resultat = civ + prenomNom;
      break;
    case MNP_2eme_Prenom:
    case MNP_3eme_Prenom:
    default:
      break;
  }
  return Rogner(resultat);
}

Chaine PrenomFormatte(const Chaine& APrenom) {
  Chaine resultat;
  for (size_t i = 0; i < APrenom.size(); ++i) {
    const Char c = APrenom[i];
    // Positions are counted from 1: a space at the fourth or later ends the
    // first word; one within the first three stays.
    if (c == u' ' && i + 1 >= 4) break;
    if (i == 0 || APrenom[i - 1] == u'-') {
      resultat += c;
    } else {
      const Chaine minuscule = AnsiLowerCase(ChaineVue(&APrenom[i], 1));
      resultat += minuscule.empty() ? Chaine(1, c) : minuscule;
    }
  }
  return resultat;
}

Chaine NomEleveSelonMode(const Chaine& ANom, const Chaine& APrenom, const Chaine& APrenom2, const Chaine& APrenom3,
                         TypeModeNomEtPrenom AMode) {
  Chaine resultat;
  switch (AMode) {
    case MNP_Nom:
      resultat = ANom;
      break;
    case MNP_Prenom:
    case MNP_1er_Prenom:
      resultat = APrenom;
      break;
    case MNP_Nom_Prenom:
      resultat = ANom + IndividuEspaceEt(APrenom);
      break;
    case MNP_Nom_IPrenom:
      resultat = IndividuNomInitialePrenom(ANom, APrenom);
      break;
    case MNP_INom_IPrenom:
      resultat = IndividuInitiales(ANom, APrenom, false);
      break;
    case MNP_IPrenom_Nom:
      resultat = IndividuInitialePrenomNomEleve(ANom, APrenom);
      break;
    case MNP_Prenom_Nom:
      resultat = APrenom + IndividuEspaceEt(ANom);
      break;
    case MNP_2eme_Prenom:
      resultat = APrenom2;
      break;
    case MNP_3eme_Prenom:
      resultat = APrenom3;
      break;
    case MNP_Prenoms:
      resultat = Rogner(APrenom + u" " + Rogner(APrenom2 + u" " + APrenom3));
      break;
    case MNP_Nom_Prenoms:
      resultat = Rogner(ANom + u" " + Rogner(APrenom + u" " + Rogner(APrenom2 + u" " + APrenom3)));
      break;
    case MNP_Nom_PremierPrenomFormatte:
      resultat = APrenom.empty() ? ANom : ANom + u" " + PrenomFormatte(APrenom);
      break;
    case MNP_PremierPrenomFormatte_Nom:
      resultat = APrenom.empty() ? ANom : PrenomFormatte(APrenom) + u" " + ANom;
      break;
    case MNP_1er_PrenomFormatte:
      resultat = IndividuPremierMot(APrenom);
      break;
    default:
      // Pupils have no civility: the civility forms are empty.
      break;
  }
  return Rogner(resultat);
}

Chaine NomEleveHistoriqueSelonMode(const Chaine& ANom, const Chaine& APrenom, TypeModeNomEtPrenom AMode) {
  switch (AMode) {
    case MNP_Nom:
      return ANom;
    case MNP_Prenom:
    case MNP_Prenoms:
      return APrenom;
    case MNP_Nom_Prenom:
    case MNP_Nom_PremierPrenomFormatte:
    case MNP_Nom_Prenoms:
      return APrenom.empty() ? ANom : ANom + u" " + APrenom;
    case MNP_Nom_IPrenom:
      return IndividuNomInitialePrenom(ANom, APrenom);
    case MNP_INom_IPrenom:
      return IndividuInitiales(ANom, APrenom, false);
    case MNP_IPrenom_Nom:
      return IndividuInitialePrenomNomEleve(ANom, APrenom);
    case MNP_Prenom_Nom:
    case MNP_PremierPrenomFormatte_Nom:
      return APrenom.empty() ? ANom : APrenom + u" " + ANom;
    case MNP_1er_Prenom:
    case MNP_1er_PrenomFormatte:
      return IndividuPremierMot(APrenom);
    default:
      return Chaine();
  }
}

}  // namespace RequetesVisu_Individu
