#!/usr/bin/perl
# A partner workspace (ENT) without CAS, as the tests play it: it asks the
# program's first-page web service for the page of one of its users.
#
#   partenaire_ent.pl --url http://127.0.0.1:<port>/IJvSvcWPage --login <login>
#                     --mot-de-passe <password> --operation GetPremierePageEleve
#                     --identifiant <identifier> [--cle <password enciphering>]
#                     [--aleas-casses] [--marquage c,p,e,pl,perso,pr]
#
# The identifier is interleaved with 16 random characters (each identifier
# character followed by the next random one) and enciphered under the shared
# password: the lower-case MD5 of the text, its length on 10 digits, then the
# Base64 of the AES-128-ECB of its UTF-8 bytes (zero-filled to 16 bytes)
# under the MD5 of the password. The answer is deciphered the same way and
# un-interleaved: the page is printed on the standard output, after a check
# that the service echoed the random characters. HTTP Digest (LWP) with the
# login and the password, realm "Web Services Viramel".
#
# --cle enciphers with another password (the service must not read it);
# --aleas-casses breaks the repetition of the random characters (the
# identifier must then be longer than 16 characters' worth, or it is
# lengthened); --marquage sends the audience marking.
#
# Exit status 0 with the page; 1 with "FAUTE <text>", "HTTP <status>" or
# "ERREUR <text>" on the standard error.
use strict;
use warnings;

use Crypt::Rijndael;
use Digest::MD5 qw(md5 md5_hex);
use Encode qw(decode encode);
use Getopt::Long;
use MIME::Base64 qw(decode_base64 encode_base64);
use SOAP::Lite;

binmode(STDOUT, ':encoding(UTF-8)');

my $espace_noms = 'urn:JvSvcWDonnees-PortPage';
my $espace_types = 'urn:JvSvcWDonnees-TypesPage';
my $domaine = 'Web Services Viramel';

my ($url, $login, $mot_de_passe, $operation, $identifiant, $cle, $aleas_casses, $marquage);
GetOptions(
  'url=s' => \$url,
  'login=s' => \$login,
  'mot-de-passe=s' => \$mot_de_passe,
  'operation=s' => \$operation,
  'identifiant=s' => \$identifiant,
  'cle=s' => \$cle,
  'aleas-casses' => \$aleas_casses,
  'marquage=s' => \$marquage,
) or die "usage : voir l'en-tête de partenaire_ent.pl\n";
for ($url, $login, $mot_de_passe, $operation, $identifiant) {
  die "usage : voir l'en-tête de partenaire_ent.pl\n" unless defined $_;
}
$cle = $mot_de_passe unless defined $cle;

sub erreur {
  print STDERR "@_\n";
  exit 1;
}

# The cipher of the exchange under a password.
sub chiffreur {
  my ($secret) = @_;
  return Crypt::Rijndael->new(md5(encode('UTF-8', $secret)), Crypt::Rijndael::MODE_ECB());
}

# The length counts 16-bit units, as the program's texts do.
sub longueur_utf16 {
  my ($texte) = @_;
  return length(encode('UTF-16LE', $texte)) / 2;
}

sub chiffrer {
  my ($texte, $secret) = @_;
  my $octets = encode('UTF-8', $texte);
  $octets .= "\0" x ((16 - length($octets) % 16) % 16);
  return md5_hex(encode('UTF-8', $texte)) . sprintf('%010d', longueur_utf16($texte))
    . encode_base64(chiffreur($secret)->encrypt($octets), '');
}

sub dechiffrer {
  my ($texte, $secret) = @_;
  erreur("ERREUR réponse trop courte : $texte") if length($texte) < 42;
  my $empreinte = substr($texte, 0, 32);
  my $longueur = substr($texte, 32, 10);
  my $corps = decode_base64(substr($texte, 42));
  erreur("ERREUR corps de $longueur caractères mal formé") if $longueur !~ /^\d{10}$/ || length($corps) % 16;
  my $clair = decode('UTF-8', chiffreur($secret)->decrypt($corps));
  my $utf16 = substr(encode('UTF-16LE', $clair), 0, 2 * $longueur);
  $clair = decode('UTF-16LE', $utf16);
  erreur("ERREUR empreinte de la réponse fausse") if lc(md5_hex(encode('UTF-8', $clair))) ne lc($empreinte);
  return $clair;
}

sub melanger {
  my ($texte, $aleas) = @_;
  my $resultat = '';
  for my $i (0 .. length($texte) - 1) {
    $resultat .= substr($texte, $i, 1) . substr($aleas, $i % length($aleas), 1);
  }
  return $resultat;
}

my @alphabet = ('a' .. 'z', 'A' .. 'Z', '0' .. '9');
my $aleas = join('', map { $alphabet[int(rand(@alphabet))] } 1 .. 16);
my $melange = melanger($identifiant, $aleas);
if ($aleas_casses) {
  # The 17th random character differs from the first.
  $melange = melanger($identifiant . ('x' x 17), $aleas) if length($identifiant) < 17;
  my $premier = substr($aleas, 0, 1);
  substr($melange, 33, 1) = $premier eq 'Z' ? 'Y' : 'Z';
}

my @parametres = (SOAP::Data->name('AIdentifiant')->type('string')->value(chiffrer($melange, $cle)));
if (defined $marquage) {
  my @valeurs = split(/,/, $marquage, -1);
  erreur("ERREUR --marquage : six valeurs") unless @valeurs == 6;
  my @champs = (
    SOAP::Data->name('ID_COLLECTIVITE')->type('int')->value($valeurs[0]),
    SOAP::Data->name('ID_PROJET')->type('int')->value($valeurs[1]),
    SOAP::Data->name('ID_ETAB')->type('int')->value($valeurs[2]),
    SOAP::Data->name('ID_PLATEFORME')->type('int')->value($valeurs[3]),
    SOAP::Data->name('ID_PERSO')->type('string')->value($valeurs[4]),
    SOAP::Data->name('ID_PROFIL')->type('int')->value($valeurs[5]),
  );
  push @parametres,
    SOAP::Data->name('AMarquageXITI')->type("{$espace_types}TParametresMarquageXITI")->value(\SOAP::Data->value(@champs));
}

my $soap = SOAP::Lite->uri($espace_noms)->proxy($url, timeout => 30);
$soap->on_action(sub { qq("$espace_noms#$_[1]") });
my ($hote_port) = $url =~ m{^https?://([^/]+)};
$soap->transport->credentials($hote_port, $domaine, $login, $mot_de_passe);
$soap->on_fault(sub {
  my ($s, $reponse) = @_;
  return $reponse if ref $reponse;
  erreur('HTTP ' . $s->transport->status);
});

my $reponse = $soap->call($operation => @parametres);
erreur('FAUTE ' . $reponse->faultstring) if ref $reponse && $reponse->fault;
erreur('HTTP ' . $soap->transport->status) unless $soap->transport->is_success;
my $resultat = $reponse->result;
erreur('ERREUR pas de résultat') unless defined $resultat;

my $lu = dechiffrer($resultat, $mot_de_passe);
my ($page, $echo) = ('', '');
for my $i (0 .. length($lu) - 1) {
  if ($i % 2 == 0) { $page .= substr($lu, $i, 1) } else { $echo .= substr($lu, $i, 1) }
}
# The random text comes back repeated from its start, as much of it as the
# identifier carried (16 characters at most); a fresh one of the service's
# own when it could not read ours.
my $lus = length($identifiant) < 16 ? length($identifiant) : 16;
my $attendu = $lus ? substr(substr($aleas, 0, $lus) x (1 + int(length($echo) / $lus)), 0, length($echo)) : '';
print STDERR "ALEAS " . ($echo eq $attendu ? 'renvoyes' : 'autres') . "\n";
print $page;
exit 0;
