// Window sources live in this folder.
